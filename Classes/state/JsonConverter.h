#pragma once

#include "engine/core/Containers.h"

#include <string>

struct cJSON;

/// The one converter between JSON text and the data tree. It keeps no state.
class JsonConverter : public engine::Object {
public:
    static JsonConverter* sharedConverter();

    /// Never null: a text that is not a JSON object gives an empty dictionary.
    engine::Ref<engine::Dictionary> dictionaryFrom(const std::string& text) const;
    /// Null for a text that is not a JSON object. The second argument only selects this form; pass null.
    engine::Ref<engine::Dictionary> dictionaryFrom(const std::string& text, const engine::Dictionary*) const;
    /// The root's children in order; never null.
    engine::Ref<engine::Array> arrayFrom(const std::string& text) const;
    /// Formatted JSON. Nodes that JSON cannot express are logged and left out.
    std::string strFrom(const engine::Dictionary* dictionary) const;

private:
    engine::Ref<engine::Object> getJsonObj(const cJSON* value) const;
    void convertJsonToDictionary(const cJSON* object, engine::Dictionary* dictionary) const;
    void convertJsonToArray(const cJSON* source, engine::Array* array) const;
    cJSON* getObjJson(const engine::Object* node) const;
    void convertDictionaryToJson(const engine::Dictionary* dictionary, cJSON* object) const;
    void convertArrayToJson(const engine::Array* array, cJSON* target) const;
};
