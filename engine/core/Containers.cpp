/*
 * Implements the changes and lookups of the object containers. The dictionary keeps its entries in
 * a vector for their order and a hash index from key to position, and both must change together.
 * Null objects are turned away on insertion, which lets a null from a lookup mean absent.
 */
#include "engine/core/Containers.h"

#include <algorithm>

namespace engine {

bool Array::contains(const Object* object) const {
    return std::find(begin(), end(), object) != end();
}

void Array::append(Ref<Object> object) {
    insert(size(), std::move(object));
}

// An index past the end appends, and null is ignored.
void Array::insert(size_t index, Ref<Object> object) {
    if (object)
        m_items.insert(m_items.begin() + std::min(index, size()), std::move(object));
}

void Array::removeAt(size_t index) {
    if (index < size())
        m_items.erase(m_items.begin() + index);
}

// For an absent object the difference equals `size()`, which `removeAt` ignores.
void Array::remove(const Object* object) {
    removeAt(std::find(begin(), end(), object) - begin());
}

Object* Dictionary::find(const std::string& key) const {
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : m_entries[found->second].second.get();
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> result;
    result.reserve(size());
    for (const Entry& entry : m_entries)
        result.push_back(entry.first);
    return result;
}

void Dictionary::set(const std::string& key, Ref<Object> object) {
    if (!object)
        return remove(key);
    // The current size is the position a new entry will get. An existing key keeps its place.
    const auto [place, isNew] = m_index.try_emplace(key, m_entries.size());
    if (isNew)
        m_entries.emplace_back(key, std::move(object));
    else
        m_entries[place->second].second = std::move(object);
}

void Dictionary::remove(const std::string& key) {
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return;
    const size_t position = found->second;
    m_index.erase(found);
    m_entries.erase(m_entries.begin() + position);
    // Entries behind the gap move down by one: removing position 0 of a, b, c turns b from 1 to 0
    // and c from 2 to 1.
    for (auto& [name, index] : m_index)
        index -= index > position;
}

void Dictionary::clear() {
    m_index.clear();
    m_entries.clear();
}

void Set::insert(Ref<Object> object) {
    if (!contains(object))
        m_items.append(std::move(object));
}

} // namespace engine
