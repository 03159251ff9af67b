#pragma once

#include "platform/HostText.h"

extern "C" {
void NxGLAddLocalPush(const char* pushId, const char* fireTime, const char* message, int intValue,
                      const char* extra);
void NxGLPRemoveLocalPush(const char* pushId);
void NxGLPRemoveAllLocalPushes();
}

/// One notification. Of the extras only the last reaches the host.
struct NxGameLocalPushItem {
    std::string pushId{};
    std::string fireTime{};
    std::string message{};
    int intValue = 0;
    std::string extra1{}, extra2{}, extra3{}, extra4{};
};

/// Notifications that the host shows at a local time.
class NxGameLocalPush {
public:
    static NxGameLocalPush* sharedInstance();
    virtual ~NxGameLocalPush() = default;

    void addLocalPush(const NxGameLocalPushItem& item);
    void removeLocalPush(HostText pushId) { NxGLPRemoveLocalPush(pushId); }
    void removeAllLocalPushes() { NxGLPRemoveAllLocalPushes(); }
};
