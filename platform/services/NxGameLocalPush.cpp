/*
 * Passes scheduled notifications on to a Java class by method name. The item's texts are lent as C
 * strings for the length of the call, and no notification is kept here, so removal goes by the
 * push id alone.
 */
#include "platform/services/NxGameLocalPush.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kLocalPush("zz/velbrook/NxGameLocalPush");
} // namespace

void NxGLAddLocalPush(const char* pushId, const char* fireTime, const char* message, int intValue,
                      const char* extra) {
    kLocalPush.call("addLocalPush", pushId, fireTime, message, intValue, extra);
}

void NxGLPRemoveLocalPush(const char* pushId) {
    kLocalPush.call("removeLocalPush", pushId);
}

void NxGLPRemoveAllLocalPushes() {
    kLocalPush.call("removeAllLocalPushes");
}

NxGameLocalPush* NxGameLocalPush::sharedInstance() {
    // Never deleted, so it outlives static destruction.
    static auto* instance = new NxGameLocalPush;
    return instance;
}

void NxGameLocalPush::addLocalPush(const NxGameLocalPushItem& item) {
    NxGLAddLocalPush(item.pushId.c_str(), item.fireTime.c_str(), item.message.c_str(), item.intValue,
                     item.extra4.c_str());
}
