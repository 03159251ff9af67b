#pragma once

#include "engine/core/Object.h"

#include <string>
#include <unordered_map>
#include <vector>

/// Reference-counted values and containers of objects. Containers never hold null.
namespace engine {

class String : public Object {
public:
    explicit String(std::string text = {}) : m_text(std::move(text)) {}
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

class Bool : public Object {
public:
    explicit Bool(bool value) : m_value(value) {}
    bool value() const { return m_value; }

private:
    bool m_value;
};

class Array : public Object {
public:
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    /// Null when out of range, or of another type.
    template <class T = Object>
    T* at(size_t index) const {
        return index < m_items.size() ? dynamic_cast<T*>(m_items[index].get()) : nullptr;
    }
    bool contains(const Object* object) const;

    void append(Ref<Object> object);
    void insert(size_t index, Ref<Object> object);
    void removeAt(size_t index);
    /// Removes the first occurrence.
    void remove(const Object* object);
    void clear() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<Ref<Object>> m_items;
};

/// Objects by text key, kept in the order in which the keys were first set.
class Dictionary : public Object {
public:
    using Entry = std::pair<std::string, Ref<Object>>;

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    /// Null when absent, or of another type.
    template <class T = Object>
    T* get(const std::string& key) const {
        return dynamic_cast<T*>(find(key));
    }
    bool contains(const std::string& key) const { return m_index.contains(key); }
    std::vector<std::string> keys() const;

    /// Setting null removes the key.
    void set(const std::string& key, Ref<Object> object);
    void remove(const std::string& key);
    void clear();

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    Object* find(const std::string& key) const;

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t> m_index;
};

/// Holds each object at most once, in the order of insertion.
class Set : public Object {
public:
    size_t size() const { return m_items.size(); }
    bool contains(const Object* object) const { return m_items.contains(object); }
    void insert(Ref<Object> object);
    void remove(const Object* object) { m_items.remove(object); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    Array m_items;
};

} // namespace engine
