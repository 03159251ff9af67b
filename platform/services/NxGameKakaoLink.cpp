#include "platform/services/NxGameKakaoLink.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kKakaoLink("zz/velbrook/NxGameKakaoLink");
} // namespace

void NxGKLClearMetaDatas() {
    kKakaoLink.call("clearMetaDatas");
}

void NxGKLAddMetaData(const char* os, const char* device, const char* storeLink, const char* appLink) {
    kKakaoLink.call("addMetaData", os, device, storeLink, appLink);
}

void NxGKLOpenAppLink(const char* title, const char* message, const char* extra1, const char* extra2) {
    kKakaoLink.call("openAppLink", title, message, extra1, extra2);
}

void NxGKLOpenAppLinkWithMsgBox(const char* title, const char* message, const char* extra1, const char* extra2,
                                const NxGameKakaoLinkMsgBox* box) {
    if (box)
        kKakaoLink.call("openAppLinkWithMsgBox", title, message, extra1, extra2, box->title, box->message,
                        box->accept, box->decline);
}

std::string NxGKLGetAppLaunchData() {
    return kKakaoLink.get<std::string>("getAppLaunchData");
}

void NxGKLClearAppLaunchData() {
    kKakaoLink.call("clearAppLaunchData");
}

bool NxGKLIsInstalled() {
    return kKakaoLink.get<bool>("getIsInstalled");
}

bool NxGKLIsStoryInstalled() {
    return kKakaoLink.get<bool>("getIsStoryInstalled");
}

void NxGKLSetStoryUrlInfo(const char* heading, const char* title, const char* pictureUrl, const char* kind) {
    kKakaoLink.call("setStoryUrlInfo", heading, title, pictureUrl, kind);
}

void NxGKLOpenStoryLink(const char* post, const char* caption) {
    kKakaoLink.call("openStoryLink", post, caption);
}

NxGameKakaoLink* NxGameKakaoLink::sharedInstance() {
    static auto* instance = new NxGameKakaoLink;
    return instance;
}
