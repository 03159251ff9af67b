/*
 * Stacks the members of a node's styles and of the node itself, and looks names up from the top,
 * so that later members win. A value such as "$name" is replaced by that variable, sought in this
 * set and then outwards through the parents. Taking a name marks its entries, and reportUnused
 * reads those marks, so it has to run after everything else. Entries point into the JSON, whose
 * documents must outlive the set.
 */
#include "engine/layout/Properties.h"

#include "engine/core/Log.h"

#include <cctype>

namespace engine::layout {
namespace {

// A letter must follow the dollar sign, so "$5" is ordinary text.
bool isVariable(std::string_view text) {
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

} // namespace

void Properties::merge(const Json& object) {
    // Each merge moves this mark, so the node's own object has to be merged last for reportUnused
    // to look at it alone.
    m_firstOwn = m_entries.size();
    for (const auto& entry : object.GetObject())
        m_entries.push_back({view(entry.name), &entry.value});
}

/// A variable's own value may name a variable of a node further up, so the search always ends.
const Json* Properties::substitute(const Json& value, const Properties* scope) const {
    if (!isVariable(view(value)))
        return &value;
    for (; scope; scope = scope->m_outer)
        for (auto entry = scope->m_entries.rbegin(); entry != scope->m_entries.rend(); ++entry)
            if (entry->name == view(value))
                return substitute(*entry->value, scope->m_outer);
    return nullptr;
}

const Json* Properties::peek(std::string_view name) const {
    // An entry whose variable is not found is passed over, which lets the value of an earlier
    // style show through.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        if (const Json* value = entry->name == name ? substitute(*entry->value, this) : nullptr)
            return value;
    return nullptr;
}

const Json* Properties::take(std::string_view name) {
    const std::vector<const Json*> values = takeAll(name);
    return values.empty() ? nullptr : values.back();
}

std::vector<const Json*> Properties::takeAll(std::string_view name) {
    std::vector<const Json*> values;
    // Marks every entry of the name, including those that a later one hides. Entries that were
    // marked before are skipped, so a second take of the same name gives nothing.
    for (Entry& entry : m_entries)
        if (entry.name == name && !std::exchange(entry.taken, true))
            if (const Json* value = substitute(*entry.value, this))
                values.push_back(value);
    return values;
}

std::optional<Vec2> Properties::lengths(std::string_view name, Size whole) {
    const Json* value = take(name);
    const auto result = value ? decodeLengths(*value, whole) : std::nullopt;
    if (value && !result)
        reportBad(name);
    return result;
}

void Properties::reportBad(std::string_view name) const {
    log::warning("layout", "%s: bad value of \"%s\"", m_file.c_str(), std::string(name).c_str());
}

void Properties::reportUnused() const {
    // Names that are variables are left out, as they are definitions for values here and in child
    // nodes.
    for (size_t i = m_firstOwn; i < m_entries.size(); ++i)
        if (const Entry& entry = m_entries[i]; !entry.taken && !isVariable(entry.name))
            log::warning("layout", "%s: unknown property \"%s\"", m_file.c_str(), std::string(entry.name).c_str());
}

} // namespace engine::layout
