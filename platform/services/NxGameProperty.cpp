/*
 * Reads and writes a key/value store kept by a Java class, with one function for each value type
 * and direction. No value is cached here, so each read asks the host again.
 */
#include "platform/services/NxGameProperty.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kProperty("zz/velbrook/NxGameProperty");
} // namespace

void NxGPSetBool(const char* key, bool value) {
    kProperty.call("setBool", key, value);
}

void NxGPSetString(const char* key, const char* value) {
    kProperty.call("setString", key, value);
}

void NxGPSetInt(const char* key, int value) {
    kProperty.call("setInt", key, value);
}

void NxGPSetDouble(const char* key, double value) {
    kProperty.call("setDouble", key, value);
}

bool NxGPGetBool(const char* key, bool fallback) {
    return kProperty.get<bool>("getBool", key, fallback);
}

std::string NxGPGetString(const char* key, const char* fallback) {
    return kProperty.get<std::string>("getString", key, fallback);
}

int NxGPGetInt(const char* key, int fallback) {
    // The caller's fallback travels to the host, while the first argument is the result when the
    // call itself fails. With a fallback of 5, an unreachable store still gives -1.
    return kProperty.getOr(-1, "getInt", key, fallback);
}

double NxGPGetDouble(const char* key, double fallback) {
    return kProperty.getOr(-1.0, "getDouble", key, fallback);
}

NxGameProperty* NxGameProperty::sharedInstance() {
    static auto* instance = new NxGameProperty;
    return instance;
}
