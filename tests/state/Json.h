/*
 * Short helpers that turn JSON text into a dictionary and a dictionary into compact JSON for
 * comparisons.
 */
#pragma once

#include "Classes/state/DataTree.h"
#include "Classes/state/JsonConverter.h"

#include <cJSON.h>

inline engine::Ref<engine::Dictionary> parsed(const std::string& text) {
    return JsonConverter::sharedConverter()->dictionaryFrom(text);
}

/// JSON without white space, for comparing whole trees.
inline std::string compact(const engine::Dictionary* dictionary) {
    // cJSON_Minify shortens the text in place but leaves the string's size alone; returning
    // through c_str() cuts it at the new end.
    std::string text = JsonConverter::sharedConverter()->strFrom(dictionary);
    cJSON_Minify(text.data());
    return text.c_str();
}
