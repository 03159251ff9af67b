#pragma once

#include "platform/HostText.h"

/// The confirmation that the host shows before an app link opens.
struct NxGameKakaoLinkMsgBox {
    std::string title, message, accept, decline;
};

extern "C" {
void NxGKLClearMetaDatas();
void NxGKLAddMetaData(const char* os, const char* device, const char* storeLink, const char* appLink);
void NxGKLOpenAppLink(const char* title, const char* message, const char* extra1, const char* extra2);
void NxGKLOpenAppLinkWithMsgBox(const char* title, const char* message, const char* extra1, const char* extra2,
                                const NxGameKakaoLinkMsgBox* box);
std::string NxGKLGetAppLaunchData();
void NxGKLClearAppLaunchData();
bool NxGKLIsInstalled();
bool NxGKLIsStoryInstalled();
void NxGKLSetStoryUrlInfo(const char* heading, const char* title, const char* pictureUrl, const char* kind);
void NxGKLOpenStoryLink(const char* post, const char* caption);
}

/// Kakao app links and Story posts.
class NxGameKakaoLink {
public:
    static NxGameKakaoLink* sharedInstance();
    virtual ~NxGameKakaoLink() = default;

    void clearMetaDatas() { NxGKLClearMetaDatas(); }
    /// Adds one platform's row to the next app link.
    void addMetaData(HostText os, HostText device, HostText storeLink, HostText appLink) {
        NxGKLAddMetaData(os, device, storeLink, appLink);
    }
    void openAppLink(HostText title, HostText message, HostText extra1, HostText extra2) {
        NxGKLOpenAppLink(title, message, extra1, extra2);
    }
    /// Sends nothing without a box.
    void openAppLinkWithMsgBox(HostText title, HostText message, HostText extra1, HostText extra2,
                               const NxGameKakaoLinkMsgBox* box) {
        NxGKLOpenAppLinkWithMsgBox(title, message, extra1, extra2, box);
    }

    /// The host reads launch data by itself on this platform.
    void checkAppLaunchData(HostText) {}
    std::string getAppLaunchData() { return NxGKLGetAppLaunchData(); }
    void clearAppLaunchData() { NxGKLClearAppLaunchData(); }

    bool isInstalled() { return NxGKLIsInstalled(); }
    bool isStoryInstalled() { return NxGKLIsStoryInstalled(); }
    void setStoryUrlInfo(HostText heading, HostText title, HostText pictureUrl, HostText kind) {
        NxGKLSetStoryUrlInfo(heading, title, pictureUrl, kind);
    }
    void openStoryLink(HostText post, HostText caption) { NxGKLOpenStoryLink(post, caption); }
};
