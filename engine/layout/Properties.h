#pragma once

#include "engine/core/Geometry.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/Blend.h"
#include "engine/render/Frame.h"
#include "engine/render/Particles.h"

#include <optional>
#include <vector>

namespace engine::layout {

/// Where the pictures, sheets and bitmap fonts that layouts name are.
constexpr const char* kPictureFolder = "lytResources/";

/// Each gives false, leaving `result` alone, when the value is of another kind. Numbers are kept within ±1e6.
bool decode(const Json& value, bool& result);
bool decode(const Json& value, int& result);
bool decode(const Json& value, float& result);
bool decode(const Json& value, std::string& result);
bool decode(const Json& value, Color& result);
bool decode(const Json& value, Blend& result);
/// For these a lone number stands for both parts.
bool decode(const Json& value, Vec2& result);
bool decode(const Json& value, Size& result);
bool decode(const Json& value, Particles::Range& result);
/// A picture that is missing is logged and gives a null frame.
bool decode(const Json& value, Ref<Frame>& result);
/// A pair of lengths, whose percentages refer to `whole`.
std::optional<Vec2> decodeLengths(const Json& value, Size whole);

/// The properties of one node, merged from its styles and itself. It notes which of them were used.
class Properties {
public:
    /// `outer` belongs to the parent, and is asked for variables.
    Properties(const std::string& file, const Properties* outer) : m_file(file), m_outer(outer) {}

    /// Lays the members of an object over those already there.
    void merge(const Json& object);

    bool has(std::string_view name) const { return peek(name) != nullptr; }
    /// The value that wins, whether or not it has been taken.
    const Json* peek(std::string_view name) const;
    /// The value itself or, for "$name", that variable's; null when there is none.
    const Json* resolve(const Json& value) const { return substitute(value, this); }
    /// The value that wins; each name can be taken once.
    const Json* take(std::string_view name);
    /// All values of that name, the styles' first.
    std::vector<const Json*> takeAll(std::string_view name);

    /// Nothing when it is absent or, after a log line, of another kind.
    template <class T>
    std::optional<T> get(std::string_view name) {
        const Json* value = take(name);
        if (T result{}; value && decode(*value, result))
            return result;
        if (value)
            reportBad(name);
        return std::nullopt;
    }
    template <class T>
    void read(std::string_view name, T& field) {
        field = get<T>(name).value_or(field);
    }
    std::optional<Vec2> lengths(std::string_view name, Size whole);

    const std::string& file() const { return m_file; }
    void reportBad(std::string_view name) const;
    /// Logs each property of the last object merged that nothing took. A style may say more than a node can use.
    void reportUnused() const;

private:
    struct Entry {
        std::string_view name;
        const Json* value;
        bool taken = false;
    };

    const Json* substitute(const Json& value, const Properties* scope) const;

    const std::string& m_file;
    const Properties* m_outer;
    std::vector<Entry> m_entries;
    size_t m_firstOwn = 0;
};

} // namespace engine::layout
