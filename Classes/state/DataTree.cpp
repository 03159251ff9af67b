/*
 * Implements typed reading and building of the data tree. Reads by key or index fetch a node and
 * hand it to one of the conversions, where dynamic_cast gives null for a null node and for one of
 * another type alike, so both end in the fallback. Writers wrap the plain value in a new node and
 * pass it to set or append, which ignore a null container. The ensure functions join the two sides
 * by reading, storing if needed and reading again.
 */
#include "Classes/state/DataTree.h"

#include "Classes/state/BoxedNumber.h"
#include "framework/KeloUtil.h"

#include <algorithm>
#include <cstdlib>

namespace tree {

bool isNumber(const Object* node) {
    return dynamic_cast<const BoxedNumber*>(node);
}

bool isText(const Object* node) {
    return dynamic_cast<const engine::String*>(node);
}

int toInt(const Object* node, int fallback) {
    const auto* number = dynamic_cast<const BoxedNumber*>(node);
    return number ? number->intValue : fallback;
}

double toDouble(const Object* node, double fallback) {
    const auto* number = dynamic_cast<const BoxedNumber*>(node);
    return number ? number->doubleValue : fallback;
}

// Accepts only a Bool node: a number 1 is not true but reads as the fallback.
bool toBool(const Object* node, bool fallback) {
    const auto* flag = dynamic_cast<const engine::Bool*>(node);
    return flag ? flag->value() : fallback;
}

std::string toText(const Object* node, const std::string& fallback) {
    const auto* string = dynamic_cast<const engine::String*>(node);
    return string ? string->text() : fallback;
}

Array* toArray(Object* node) {
    return dynamic_cast<Array*>(node);
}

Dictionary* toDict(Object* node) {
    return dynamic_cast<Dictionary*>(node);
}

Object* get(const Dictionary* dict, const std::string& key) {
    return dict ? dict->get(key) : nullptr;
}

// Tests for a node of whatever type, so a key that holds a JsonNull counts as present.
bool has(const Dictionary* dict, const std::string& key) {
    return get(dict, key);
}

int getInt(const Dictionary* dict, const std::string& key, int fallback) {
    return toInt(get(dict, key), fallback);
}

double getDouble(const Dictionary* dict, const std::string& key, double fallback) {
    return toDouble(get(dict, key), fallback);
}

bool getBool(const Dictionary* dict, const std::string& key, bool fallback) {
    return toBool(get(dict, key), fallback);
}

std::string getText(const Dictionary* dict, const std::string& key, const std::string& fallback) {
    return toText(get(dict, key), fallback);
}

Array* getArray(const Dictionary* dict, const std::string& key) {
    return toArray(get(dict, key));
}

Dictionary* getDict(const Dictionary* dict, const std::string& key) {
    return toDict(get(dict, key));
}

std::string getLocalized(const Dictionary* dict, const std::string& key) {
    // With the key "name" and the language code "en" this tries "name.en" first. The plain text is
    // the fallback, so it is used when the localized entry is absent or is not a text.
    return getText(dict, key + "." + KeloUtil::getCurrentLanguageCode(), getText(dict, key));
}

int getIntOrDigits(const Dictionary* dict, const std::string& key, int fallback) {
    const Object* node = get(dict, key);
    if (!isText(node))
        return toInt(node, fallback);
    // Base 10 is given so that a leading zero does not mean octal: "090000" is 90000. Reading
    // stops at the first character that is no digit, and a text without leading digits gives 0,
    // not the fallback.
    return saturate::toInt(static_cast<double>(std::strtoll(toText(node).c_str(), nullptr, 10)));
}

std::vector<std::string> keys(const Dictionary* dict) {
    return dict ? dict->keys() : std::vector<std::string>();
}

int count(const Dictionary* dict) {
    return dict ? static_cast<int>(dict->size()) : 0;
}

Object* at(const Array* array, int index) {
    // Negative indices are stopped here; the upper end is left to Array::at.
    return array && index >= 0 ? array->at(index) : nullptr;
}

int intAt(const Array* array, int index, int fallback) {
    return toInt(at(array, index), fallback);
}

std::string textAt(const Array* array, int index) {
    return toText(at(array, index));
}

Dictionary* dictAt(const Array* array, int index) {
    return toDict(at(array, index));
}

// Skips other elements, so a position in the result need not be the position in the array.
std::vector<std::string> texts(const Array* array) {
    std::vector<std::string> found;
    for (int i = 0; i < count(array); ++i)
        if (const auto* string = array->at<engine::String>(i))
            found.push_back(string->text());
    return found;
}

// As with texts, skipped elements shift the positions. The pointers refer to the tree's own nodes,
// so changes made through them show in the tree.
std::vector<Dictionary*> dicts(const Array* array) {
    std::vector<Dictionary*> found;
    for (int i = 0; i < count(array); ++i)
        if (Dictionary* dict = dictAt(array, i))
            found.push_back(dict);
    return found;
}

// The comparison is exact, including case, and runs through the array from the front, so its cost
// grows with the length.
bool containsText(const Array* array, const std::string& text) {
    return array && std::any_of(array->begin(), array->end(), [&text](const Object* node) {
               const auto* string = dynamic_cast<const engine::String*>(node);
               return string && string->text() == text;
           });
}

int count(const Array* array) {
    return array ? static_cast<int>(array->size()) : 0;
}

engine::Ref<Dictionary> newDict() {
    return engine::make<Dictionary>();
}

engine::Ref<Array> newArray() {
    return engine::make<Array>();
}

void set(Dictionary* dict, const std::string& key, Object* node) {
    if (dict)
        dict->set(key, node);
}

// Stores a new node instead of changing the present one, so a node fetched earlier keeps its old
// value.
void setInt(Dictionary* dict, const std::string& key, int value) {
    set(dict, key, engine::make<BoxedNumber>(value));
}

void setDouble(Dictionary* dict, const std::string& key, double value) {
    set(dict, key, engine::make<BoxedNumber>(value));
}

void setBool(Dictionary* dict, const std::string& key, bool value) {
    set(dict, key, engine::make<engine::Bool>(value));
}

void setText(Dictionary* dict, const std::string& key, const std::string& value) {
    set(dict, key, engine::make<engine::String>(value));
}

// A value that is not a number also counts as 0 and is replaced. At the limit, 2147483640 plus 10
// stays at 2147483647.
void addToInt(Dictionary* dict, const std::string& key, int amount) {
    setInt(dict, key, saturate::add(getInt(dict, key), amount));
}

void append(Array* array, Object* node) {
    if (array)
        array->append(node);
}

void appendInt(Array* array, int value) {
    append(array, engine::make<BoxedNumber>(value));
}

void appendBool(Array* array, bool value) {
    append(array, engine::make<engine::Bool>(value));
}

void appendText(Array* array, const std::string& text) {
    append(array, engine::make<engine::String>(text));
}

// False means only that nothing was added, which is also the answer for a null array.
bool appendUnique(Array* array, const std::string& text) {
    if (!array || containsText(array, text))
        return false;
    appendText(array, text);
    return true;
}

// A value of another type under the key is overwritten by the empty dictionary. Reading it back
// returns the node the parent now holds, or null when the parent is null.
Dictionary* ensureDict(Dictionary* dict, const std::string& key) {
    if (!getDict(dict, key))
        set(dict, key, newDict());
    return getDict(dict, key);
}

// Follows the same rule as ensureDict: whatever is there and is not an array gets replaced.
Array* ensureArray(Dictionary* dict, const std::string& key) {
    if (!getArray(dict, key))
        set(dict, key, newArray());
    return getArray(dict, key);
}

} // namespace tree
