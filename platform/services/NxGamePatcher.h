/*
 * Offers the content patcher as one shared object and an interface through which its events come
 * back. Requests are thin inline forwards to the C-style functions, while the relays carry events
 * the other way, to the handler in the slot. Set the handler before starting the patch, because
 * progress and completion are told only through it.
 */
#pragma once

#include "platform/HandlerSlot.h"
#include "platform/HostText.h"

extern "C" {
void initPatcherJNI(const char* cmsId, const char* appId);
bool isPatchFileExistJNI(const char* path);
std::string getPatchFilePathJNI(const char* path);
std::string getListConfigJNI();
void showEventsJNI();
std::string getTextDataFromUrlJNI(const char* url);
std::string calcMD5JNI(const char* text);
void setStartWithoutVersionInfoJNI(bool flag);
}

// The Unity variant has an empty default; the other five callbacks must be implemented.
class NxGamePatcherHandler : public HostHandler {
public:
    // The pointer is read after the return, so it must not point into a local string. Null counts
    // as an empty answer.
    virtual const char* onNxPatcherCheckToBeUpdatedFile(const std::string& text) = 0;
    virtual void onNxPatcherEventPopupClosed(bool flag) = 0;
    virtual void onNxPatcherPatchComplete() = 0;
    // Counts up to 100 for a finished download, not up to 1.
    virtual void onNxPatcherDownloadStatus(float percent) = 0;
    virtual void onNxPatcherFirstTimeAppInstall() = 0;
    virtual void onNxPatcherCheckToBeUpdatedFileUnity(const std::string& /*text*/) {}
};

/// The host's content patch service, which delivers the game data.
class NxGamePatcher {
public:
    static NxGamePatcher* sharedInstance();
    virtual ~NxGamePatcher() = default;
    void setHandlerImpl(NxGamePatcherHandler* handler) { m_handler = handler; }

    /// Starts the patch; its progress and its end come back to the handler.
    void initPatcher(HostText cmsId, HostText appId) { initPatcherJNI(cmsId, appId); }
    bool isPatchFileExist(HostText path) { return isPatchFileExistJNI(path); }
    std::string getPatchFilePath(HostText path) { return getPatchFilePathJNI(path); }
    /// The game data as one JSON text.
    std::string getListConfig() { return getListConfigJNI(); }
    void showEvents() { showEventsJNI(); }
    std::string getTextDataFromUrl(HostText url) { return getTextDataFromUrlJNI(url); }
    std::string calcMD5(HostText text) { return calcMD5JNI(text); }
    void setStartWithoutVersionInfo(bool flag) { setStartWithoutVersionInfoJNI(flag); }

    // Relays to the handler.
    std::string onNxPatcherCheckToBeUpdatedFile(const std::string& text);
    void onNxPatcherEventPopupClosed(bool flag);
    void onNxPatcherPatchComplete();
    void onNxPatcherDownloadStatus(float percent);
    void onNxPatcherFirstTimeAppInstall();
    void onNxPatcherCheckToBeUpdatedFileUnity(const std::string& text);

private:
    // The object's only state; everything else is asked of the host.
    HandlerSlot<NxGamePatcherHandler> m_handler;
};
