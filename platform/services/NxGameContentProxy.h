#pragma once

#include "platform/HostText.h"

#include <cstdint>
#include <map>

extern "C" {
bool NxGCPDownloadJNI(const char* url, const char* path, bool flag);
bool NxGCPCancelDownloadJNI(const char* url);
bool NxGCPCancelAllDownloadsJNI();
bool NxGCPDeleteFileJNI(const char* url);
std::string NxGCPGetFilePathFromUrlJNI(const char* url);
int NxGCPGetContentSizeJNI(const char* url);
int NxGCPgetDownloadedSize(const char* url);
void NxGCPsetHandlerCallbackFrequency(int frequency);
int64_t NxGCPGetFreeSpace();
bool NxGCPCheckFreeSpace(int64_t bytes);
}

class NxGameContentProxyHandler {
public:
    virtual void onContentProxyDownloadState(const char* url, int64_t done, int64_t total, int state) = 0;
    /// Leaves the handler list under every tag.
    virtual ~NxGameContentProxyHandler();
};

/// The host's file downloader. A download's states go to the handlers of its tag.
class NxGameContentProxy {
public:
    using HandlerList = std::vector<std::pair<int, NxGameContentProxyHandler*>>;

    static NxGameContentProxy* sharedInstance();
    virtual ~NxGameContentProxy() = default;

    bool download(HostText url, HostText path, bool flag, int tag);
    bool _download(HostText url, HostText path, bool flag) { return NxGCPDownloadJNI(url, path, flag); }
    bool cancelDownload(HostText url) { return NxGCPCancelDownloadJNI(url); }
    bool cancelAllDownloads(int tag);
    bool deleteFile(HostText url) { return NxGCPDeleteFileJNI(url); }
    std::string getFilePathFromUrl(HostText url) { return NxGCPGetFilePathFromUrlJNI(url); }
    int getContentSize(HostText url) { return NxGCPGetContentSizeJNI(url); }
    int getDownloadedSize(HostText url) { return NxGCPgetDownloadedSize(url); }
    void setHandlerCallbackFrequency(int frequency) { NxGCPsetHandlerCallbackFrequency(frequency); }
    int64_t getFreeSpace() { return NxGCPGetFreeSpace(); }
    bool checkFreeSpace(int64_t bytes) { return NxGCPCheckFreeSpace(bytes); }

    void addHandler(NxGameContentProxyHandler* handler, int tag);
    void removeHandler(NxGameContentProxyHandler* handler, int tag);
    const HandlerList& getHandlerList() const { return m_handlers; }
    /// 0 for a url that is not recorded.
    int getTagFromUrl(const std::string& url) const;
    void removeTagFromUrl(const std::string& url) { m_tagOfUrl.erase(url); }

    void onDownloadState(const std::string& url, int64_t done, int64_t total, int state);

private:
    friend class NxGameContentProxyHandler;
    HandlerList m_handlers;
    std::map<std::string, int> m_tagOfUrl;
};
