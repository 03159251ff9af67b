/*
 * Converts JSON text to the data tree and back, with cJSON as the step between. Reading parses the
 * text into a cJSON document, then getJsonObj and the two container functions call each other down
 * the levels; writing mirrors this with getObjJson. The cJSON document lives only for the length
 * of a call, since the tree gets nodes of its own. JSON null becomes a JsonNull node, so it
 * survives a round trip.
 */
#include "Classes/state/JsonConverter.h"

#include "Classes/state/BoxedNumber.h"
#include "Classes/state/JsonNull.h"
#include "engine/core/Log.h"

#include <cJSON.h>

#include <algorithm>
#include <cfloat>
#include <memory>

using engine::Array;
using engine::Dictionary;
using engine::make;
using engine::Ref;

namespace {

using Document = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// The result is null for malformed text and otherwise frees the whole cJSON document when it goes
// out of scope.
Document parse(const std::string& text) {
    return {cJSON_Parse(text.c_str()), cJSON_Delete};
}

void logUnrecognizedType() {
    engine::log::warning("JsonConverter", "JsonConverter encountered an unrecognized type");
}

} // namespace

// Created on the first call and kept for the life of the process.
JsonConverter* JsonConverter::sharedConverter() {
    static auto* converter = new JsonConverter;
    return converter;
}

Ref<Dictionary> JsonConverter::dictionaryFrom(const std::string& text) const {
    const Ref<Dictionary> dictionary = dictionaryFrom(text, nullptr);
    return dictionary ? dictionary : make<Dictionary>();
}

// Returning null lets a caller tell broken text from a valid empty object, which the one-argument
// form reports alike.
Ref<Dictionary> JsonConverter::dictionaryFrom(const std::string& text, const Dictionary*) const {
    const Document root = parse(text);
    if (!cJSON_IsObject(root.get()))
        return nullptr;
    auto dictionary = make<Dictionary>();
    convertJsonToDictionary(root.get(), dictionary);
    return dictionary;
}

Ref<Array> JsonConverter::arrayFrom(const std::string& text) const {
    auto array = make<Array>();
    // The root may be of another type: an object gives its values without their keys, and a single
    // number or text has no children and gives an empty array.
    if (const Document root = parse(text))
        convertJsonToArray(root.get(), array);
    return array;
}

std::string JsonConverter::strFrom(const Dictionary* dictionary) const {
    const Document root(cJSON_CreateObject(), cJSON_Delete);
    if (dictionary)
        convertDictionaryToJson(dictionary, root.get());
    // cJSON_Print allocates the text, so it has to go back through cJSON_free; the return
    // statement copies it first. A null dictionary prints as an empty object.
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(root.get()), cJSON_free);
    return text.get();
}

Ref<engine::Object> JsonConverter::getJsonObj(const cJSON* value) const {
    if (cJSON_IsBool(value))
        return make<engine::Bool>(cJSON_IsTrue(value));
    if (cJSON_IsNull(value))
        return make<JsonNull>();
    if (cJSON_IsNumber(value)) // one that is too large reads as infinite, which would be written back as null
        return make<BoxedNumber>(std::clamp(value->valuedouble, -DBL_MAX, DBL_MAX));
    if (cJSON_IsString(value))
        return make<engine::String>(value->valuestring);
    if (cJSON_IsArray(value)) {
        auto array = make<Array>();
        convertJsonToArray(value, array);
        return array;
    }
    if (cJSON_IsObject(value)) {
        auto dictionary = make<Dictionary>();
        convertJsonToDictionary(value, dictionary);
        return dictionary;
    }
    logUnrecognizedType();
    return nullptr;
}

// Clears the target first, so nothing it held before mixes with the members read.
void JsonConverter::convertJsonToDictionary(const cJSON* object, Dictionary* dictionary) const {
    dictionary->clear();
    // A member with an empty name is dropped.
    for (const cJSON* member = object->child; member; member = member->next)
        if (*member->string != '\0')
            dictionary->set(member->string, getJsonObj(member));
}

void JsonConverter::convertJsonToArray(const cJSON* source, Array* array) const {
    array->clear();
    for (const cJSON* element = source->child; element; element = element->next)
        array->append(getJsonObj(element));
}

// The caller owns the returned node until it is added to a parent, which then frees it with
// itself. The recursion has no depth check, so a container must not hold itself, directly or
// further down.
cJSON* JsonConverter::getObjJson(const engine::Object* node) const {
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(node)) {
        cJSON* object = cJSON_CreateObject();
        convertDictionaryToJson(dictionary, object);
        return object;
    }
    if (const auto* array = dynamic_cast<const Array*>(node)) {
        cJSON* target = cJSON_CreateArray();
        convertArrayToJson(array, target);
        return target;
    }
    if (const auto* string = dynamic_cast<const engine::String*>(node))
        return cJSON_CreateString(string->text().c_str());
    // Writes the double form, which keeps fractions; cJSON prints a whole value such as 3 without
    // a decimal point.
    if (const auto* number = dynamic_cast<const BoxedNumber*>(node))
        return cJSON_CreateNumber(number->doubleValue);
    if (const auto* flag = dynamic_cast<const engine::Bool*>(node))
        return flag->value() ? cJSON_CreateTrue() : cJSON_CreateFalse();
    if (dynamic_cast<const JsonNull*>(node))
        return cJSON_CreateNull();
    logUnrecognizedType();
    return nullptr;
}

void JsonConverter::convertDictionaryToJson(const Dictionary* dictionary, cJSON* object) const {
    for (const auto& [key, node] : *dictionary)
        if (cJSON* value = getObjJson(node))
            cJSON_AddItemToObject(object, key.c_str(), value);
}

// An element that cannot be expressed is left out without a placeholder, so the ones after it move
// up by one index.
void JsonConverter::convertArrayToJson(const Array* array, cJSON* target) const {
    for (const engine::Object* node : *array)
        if (cJSON* value = getObjJson(node))
            cJSON_AddItemToArray(target, value);
}
