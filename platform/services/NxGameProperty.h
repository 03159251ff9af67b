#pragma once

#include "platform/HostText.h"

extern "C" {
void NxGPSetBool(const char* key, bool value);
void NxGPSetString(const char* key, const char* value);
void NxGPSetInt(const char* key, int value);
void NxGPSetDouble(const char* key, double value);
bool NxGPGetBool(const char* key, bool fallback);
std::string NxGPGetString(const char* key, const char* fallback);
int NxGPGetInt(const char* key, int fallback);
double NxGPGetDouble(const char* key, double fallback);
}

/// The host's persistent key/value store. The fallback stands for an absent key only: a store that cannot be
/// reached gives false, "", -1 or -1.0.
class NxGameProperty {
public:
    static NxGameProperty* sharedInstance();
    virtual ~NxGameProperty() = default;

    void setBool(HostText key, bool value) { NxGPSetBool(key, value); }
    void setString(HostText key, HostText value) { NxGPSetString(key, value); }
    void setInt(HostText key, int value) { NxGPSetInt(key, value); }
    void setDouble(HostText key, double value) { NxGPSetDouble(key, value); }
    bool getBool(HostText key, bool fallback) { return NxGPGetBool(key, fallback); }
    std::string getString(HostText key, HostText fallback) { return NxGPGetString(key, fallback); }
    int getInt(HostText key, int fallback) { return NxGPGetInt(key, fallback); }
    double getDouble(HostText key, double fallback) { return NxGPGetDouble(key, fallback); }

    /// The private key never goes to the host.
    void setPrivateKey(const std::string& key) { m_privateKey = key; }
    std::string applyPrivateKey(const std::string& text) const { return m_privateKey + text; }

private:
    std::string m_privateKey;
};
