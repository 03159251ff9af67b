#pragma once

#include "framework/KeloUtil.h"

// Players meet when they share the application name and the region.

constexpr const char* kChatAppName = "voderuzadevuva";

inline const char* chatRegion() {
    return KeloUtil::getCurrentLanguageCode() == "ko" ? "korea" : "others";
}
