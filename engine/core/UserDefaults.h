#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// Small settings in one flat JSON object. Every change is written at once, atomically. A value of another type
/// than the one asked for counts as absent.
class UserDefaults {
public:
    static UserDefaults& shared();

    /// Forgets what is held and reads the file. With an empty path the settings live in memory only.
    void open(const std::string& path);
    const std::string& path() const { return m_path; }

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool contains(const std::string& key) const { return m_values.contains(key); }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, static_cast<double>(value)); }
    void setDouble(const std::string& key, double value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }
    void remove(const std::string& key);

private:
    using Value = std::variant<bool, double, std::string>;

    template <class T>
    T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, Value value);
    void save() const;

    std::string m_path;
    std::map<std::string, Value> m_values;
};

} // namespace engine
