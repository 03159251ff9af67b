#pragma once

#include "engine/core/Containers.h"

#include <string>
#include <vector>

/// Typed access to the data tree (game data, player record, push events). Every function takes a null container,
/// and a value that is absent or of another type reads as the neutral one, so calls can be chained without checks.
namespace tree {

using engine::Array;
using engine::Dictionary;
using engine::Object;

// One node
bool isNumber(const Object* node);
bool isText(const Object* node);
int toInt(const Object* node, int fallback = 0);
double toDouble(const Object* node, double fallback = 0);
bool toBool(const Object* node, bool fallback = false);
std::string toText(const Object* node, const std::string& fallback = {});
Array* toArray(Object* node);
Dictionary* toDict(Object* node);

// A dictionary, by key
Object* get(const Dictionary* dict, const std::string& key);
bool has(const Dictionary* dict, const std::string& key);
int getInt(const Dictionary* dict, const std::string& key, int fallback = 0);
double getDouble(const Dictionary* dict, const std::string& key, double fallback = 0);
bool getBool(const Dictionary* dict, const std::string& key, bool fallback = false);
std::string getText(const Dictionary* dict, const std::string& key, const std::string& fallback = {});
Array* getArray(const Dictionary* dict, const std::string& key);
Dictionary* getDict(const Dictionary* dict, const std::string& key);
/// The text under "<key>.<language code>", even when empty; else the one under the key itself.
std::string getLocalized(const Dictionary* dict, const std::string& key);
/// A whole number written either as a number or as a text that begins with one ("090000").
int getIntOrDigits(const Dictionary* dict, const std::string& key, int fallback = 0);
/// The keys in insertion order.
std::vector<std::string> keys(const Dictionary* dict);
int count(const Dictionary* dict);

// An array, by index
Object* at(const Array* array, int index);
int intAt(const Array* array, int index, int fallback = 0);
std::string textAt(const Array* array, int index);
Dictionary* dictAt(const Array* array, int index);
/// The elements that are texts, or dictionaries, in order.
std::vector<std::string> texts(const Array* array);
std::vector<Dictionary*> dicts(const Array* array);
bool containsText(const Array* array, const std::string& text);
int count(const Array* array);

// Building
engine::Ref<Dictionary> newDict();
engine::Ref<Array> newArray();
void set(Dictionary* dict, const std::string& key, Object* node);
void setInt(Dictionary* dict, const std::string& key, int value);
void setDouble(Dictionary* dict, const std::string& key, double value);
void setBool(Dictionary* dict, const std::string& key, bool value);
void setText(Dictionary* dict, const std::string& key, const std::string& value);
/// Adds to a count, which is 0 when absent, stopping at the 32-bit limits.
void addToInt(Dictionary* dict, const std::string& key, int amount);
void append(Array* array, Object* node);
void appendInt(Array* array, int value);
void appendBool(Array* array, bool value);
void appendText(Array* array, const std::string& text);
/// Appends the text unless it is there; true when it was appended.
bool appendUnique(Array* array, const std::string& text);
/// The container under the key; an empty one is stored first when there is none.
Dictionary* ensureDict(Dictionary* dict, const std::string& key);
Array* ensureArray(Dictionary* dict, const std::string& key);

} // namespace tree
