#include "platform/services/NxGameCoupon.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kCoupon("zz/velbrook/NxGameCoupon");
} // namespace

void NxGCPShowRegisterPage(const char* url, const std::vector<std::string>& texts) {
    kCoupon.call("showRegisterPage", url, texts);
}

void NxGCPShowRegisterPageWithTimeZone(const char* url, const char* timeZone,
                                       const std::vector<std::string>& texts) {
    kCoupon.call("showRegisterPageWithTimeZone", url, timeZone, texts);
}

void NxGCPHideRegisterPage() {
    kCoupon.call("hideRegisterPage");
}

NxGameCoupon* NxGameCoupon::sharedInstance() {
    static auto* instance = new NxGameCoupon;
    return instance;
}

extern "C" {

JNIEXPORT void Java_zz_velbrook_NxGameCoupon_onNxGameCouponRegister(JNIEnv* env, jclass, jboolean success,
                                                                    jstring code) {
    if (NxGameCouponHandler* handler = NxGameCoupon::sharedInstance()->getHandler())
        handler->onCouponRegister(success, jni::toText(env, code).c_str());
}

JNIEXPORT void Java_zz_velbrook_NxGameCoupon_onNxGameCouponViewClose(JNIEnv*, jclass) {
    NxGameCoupon::sharedInstance()->onCouponViewClose();
}

} // extern "C"
