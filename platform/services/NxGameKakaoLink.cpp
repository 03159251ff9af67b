#include "platform/services/NxGameKakaoLink.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kHost("zz/velbrook/NxGameKakaoLink");
} // namespace

void NxGKLClearMetaDatas() {
    kHost.call("clearMetaDatas");
}

void NxGKLAddMetaData(const char* os, const char* device, const char* storeLink, const char* appLink) {
    kHost.call("addMetaData", os, device, storeLink, appLink);
}

void NxGKLOpenAppLink(const char* title, const char* message, const char* extra1, const char* extra2) {
    kHost.call("openAppLink", title, message, extra1, extra2);
}

void NxGKLOpenAppLinkWithMsgBox(const char* title, const char* message, const char* extra1, const char* extra2,
                                const NxGameKakaoLinkMsgBox* box) {
    if (box)
        kHost.call("openAppLinkWithMsgBox", title, message, extra1, extra2, box->title, box->message, box->accept,
                   box->decline);
}

std::string NxGKLGetAppLaunchData() {
    return kHost.get<std::string>("getAppLaunchData");
}

void NxGKLClearAppLaunchData() {
    kHost.call("clearAppLaunchData");
}

bool NxGKLIsInstalled() {
    return kHost.get<bool>("getIsInstalled");
}

bool NxGKLIsStoryInstalled() {
    return kHost.get<bool>("getIsStoryInstalled");
}

void NxGKLSetStoryUrlInfo(const char* heading, const char* title, const char* pictureUrl, const char* kind) {
    kHost.call("setStoryUrlInfo", heading, title, pictureUrl, kind);
}

void NxGKLOpenStoryLink(const char* post, const char* caption) {
    kHost.call("openStoryLink", post, caption);
}

NxGameKakaoLink* NxGameKakaoLink::sharedInstance() {
    static auto* instance = new NxGameKakaoLink;
    return instance;
}
