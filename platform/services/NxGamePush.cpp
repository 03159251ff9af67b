#include "platform/services/NxGamePush.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kHost("zz/velbrook/NxGamePush");
} // namespace

void NxGPSetBadgeCnt(int count) {
    kHost.call("setBadgeCnt", count);
}

void NxGPRegisterService() {
    kHost.call("registerPush");
}

void NxGPUnregisterService() {
    kHost.call("unregisterPush");
}

NxGamePush* NxGamePush::sharedInstance() {
    static auto* instance = new NxGamePush;
    return instance;
}
