#pragma once

extern "C" {
void NxGPSetBadgeCnt(int count);
void NxGPRegisterService();
void NxGPUnregisterService();
}

/// Remote push registration and the number on the application's badge.
class NxGamePush {
public:
    static NxGamePush* sharedInstance();
    virtual ~NxGamePush() = default;

    void setBadgeNumber(int count) { NxGPSetBadgeCnt(count); }
    void clearBadgeNumber() { NxGPSetBadgeCnt(0); }
    void registerService() { NxGPRegisterService(); }
    void unregisterService() { NxGPUnregisterService(); }
    /// The first run needs no step of its own on this platform.
    void registerServiceAtFirstTime() {}
};
