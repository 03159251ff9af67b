/*
 * Keeps typed settings in a map and mirrors them to a JSON file. Opening fills the map from the
 * file; a set or remove that really changes the map rewrites the file in full. Numbers are held as
 * doubles, whichever setter stored them.
 */
#include "engine/core/UserDefaults.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <utility>

namespace engine {

UserDefaults& UserDefaults::shared() {
    static UserDefaults instance;
    return instance;
}

void UserDefaults::open(const std::string& path) {
    // Made absolute so that a later change of working directory does not redirect the saves. An
    // empty path stays empty, which save() tests for.
    m_path = path.empty() ? path : std::filesystem::absolute(path).string();
    m_values.clear();
    const auto text = files::read(m_path);
    if (!text)
        return;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text->c_str());
    if (document.HasParseError() || !document.IsObject())
        return log::warning("UserDefaults", "%s is damaged; the settings start afresh", m_path.c_str());
    // Nulls, arrays and nested objects are passed over, so the next save drops them from the file.
    for (const auto& [key, value] : std::as_const(document).GetObject()) {
        if (value.IsBool())
            m_values[key.GetString()] = value.GetBool();
        else if (value.IsNumber())
            m_values[key.GetString()] = value.GetDouble();
        else if (value.IsString())
            m_values[key.GetString()] = std::string(value.GetString(), value.GetStringLength());
    }
}

template <class T>
T UserDefaults::get(const std::string& key, const T& fallback) const {
    const auto found = m_values.find(key);
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const {
    return get(key, fallback);
}

int UserDefaults::getInt(const std::string& key, int fallback) const {
    // Clamped first, because casting an out-of-range double to int is undefined: 3e9 gives
    // INT_MAX. Fractions are cut, 2.7 to 2.
    return static_cast<int>(std::clamp<double>(getDouble(key, fallback), INT_MIN, INT_MAX));
}

double UserDefaults::getDouble(const std::string& key, double fallback) const {
    return get(key, fallback);
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

void UserDefaults::set(const std::string& key, Value value) {
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number))
        return remove(key); // JSON cannot hold it
    // Variants compare type as well as value, so storing the number 1 over true counts as a
    // change.
    if (const auto found = m_values.find(key); found != m_values.end() && found->second == value)
        return;
    m_values[key] = std::move(value);
    save();
}

void UserDefaults::remove(const std::string& key) {
    if (m_values.erase(key))
        save();
}

void UserDefaults::save() const {
    if (m_path.empty())
        return;
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    // A number equal to its own int form is written without a fraction: 5.0 as 5. Both 2.5 and 3e9
    // differ from theirs, cut or clamped, and are written as doubles.
    for (const auto& [key, value] : m_values) {
        writer.Key(key.c_str());
        if (const bool* flag = std::get_if<bool>(&value))
            writer.Bool(*flag);
        else if (const double* number = std::get_if<double>(&value))
            *number == getInt(key) ? writer.Int(getInt(key)) : writer.Double(*number);
        else
            writer.String(std::get<std::string>(value).data(), std::get<std::string>(value).size());
    }
    writer.EndObject();
    // After a failed write the map keeps the new value, and the next change writes everything
    // again.
    if (!files::writeAtomically(m_path, text.GetString()))
        log::error("UserDefaults", "cannot write %s", m_path.c_str());
}

} // namespace engine
