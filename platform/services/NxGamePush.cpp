/*
 * Forwards the badge count and push registration to a Java class; nothing comes back, so callers
 * do not learn whether a request succeeded.
 */
#include "platform/services/NxGamePush.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kPush("zz/velbrook/NxGamePush");
} // namespace

void NxGPSetBadgeCnt(int count) {
    kPush.call("setBadgeCnt", count);
}

void NxGPRegisterService() {
    kPush.call("registerPush");
}

void NxGPUnregisterService() {
    kPush.call("unregisterPush");
}

NxGamePush* NxGamePush::sharedInstance() {
    static auto* instance = new NxGamePush;
    return instance;
}
