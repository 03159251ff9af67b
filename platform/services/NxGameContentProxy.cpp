#include "platform/services/NxGameContentProxy.h"

#include "platform/jni/HostClass.h"

#include <algorithm>

namespace {
constexpr jni::HostClass kContentProxy("zz/velbrook/NxGameContentProxy");

bool endsDownload(int state) {
    return state == 2 || state == 4 || state == 5;
}
} // namespace

bool NxGCPDownloadJNI(const char* url, const char* path, bool flag) {
    return kContentProxy.get<bool>("download", url, path, flag);
}

bool NxGCPCancelDownloadJNI(const char* url) {
    return kContentProxy.get<bool>("cancelDownload", url);
}

bool NxGCPCancelAllDownloadsJNI() {
    return kContentProxy.get<bool>("cancelAllDownloads");
}

bool NxGCPDeleteFileJNI(const char* url) {
    return kContentProxy.get<bool>("deleteFile", url);
}

std::string NxGCPGetFilePathFromUrlJNI(const char* url) {
    return kContentProxy.get<std::string>("getFilePathFromUrl", url);
}

int NxGCPGetContentSizeJNI(const char* url) {
    return kContentProxy.get<int>("getContentSize", url);
}

int NxGCPgetDownloadedSize(const char* url) {
    return kContentProxy.get<int>("getDonwloadedSize", url);
}

void NxGCPsetHandlerCallbackFrequency(int frequency) {
    kContentProxy.call("setHandlerCallbackFrequency", frequency);
}

int64_t NxGCPGetFreeSpace() {
    return kContentProxy.get<int64_t>("getFreeSpace");
}

bool NxGCPCheckFreeSpace(int64_t bytes) {
    return kContentProxy.get<bool>("checkFreeSpace", bytes);
}

NxGameContentProxy* NxGameContentProxy::sharedInstance() {
    static auto* instance = new NxGameContentProxy;
    return instance;
}

bool NxGameContentProxy::download(HostText url, HostText path, bool flag, int tag) {
    if (const char* text = url)
        m_tagOfUrl[text] = tag;
    return _download(url, path, flag);
}

bool NxGameContentProxy::cancelAllDownloads(int tag) {
    // A copy, since a host may report the end of a download from inside the call.
    for (const auto& [url, urlTag] : std::map(m_tagOfUrl))
        if (urlTag == tag)
            cancelDownload(url);
    return true;
}

void NxGameContentProxy::addHandler(NxGameContentProxyHandler* handler, int tag) {
    if (std::ranges::count(m_handlers, std::pair(tag, handler)) == 0)
        m_handlers.emplace_back(tag, handler);
}

void NxGameContentProxy::removeHandler(NxGameContentProxyHandler* handler, int tag) {
    std::erase(m_handlers, std::pair(tag, handler));
}

int NxGameContentProxy::getTagFromUrl(const std::string& url) const {
    const auto entry = m_tagOfUrl.find(url);
    return entry != m_tagOfUrl.end() ? entry->second : 0;
}

void NxGameContentProxy::onDownloadState(const std::string& url, int64_t done, int64_t total, int state) {
    const int tag = getTagFromUrl(url);
    if (endsDownload(state))
        removeTagFromUrl(url);
    // By index, since a handler may change the list.
    for (size_t i = 0; i < m_handlers.size(); ++i)
        if (const auto [handlerTag, handler] = m_handlers[i]; handlerTag == tag && handler)
            handler->onContentProxyDownloadState(url.c_str(), done, total, state);
}

NxGameContentProxyHandler::~NxGameContentProxyHandler() {
    std::erase_if(NxGameContentProxy::sharedInstance()->m_handlers,
                  [this](const auto& entry) { return entry.second == this; });
}

extern "C" {

JNIEXPORT void Java_zz_velbrook_NxGameContentProxy_onNxGameContentProxyDownloadState(JNIEnv* env, jclass,
                                                                                     jstring url, jlong done,
                                                                                     jlong total, jint state) {
    NxGameContentProxy::sharedInstance()->onDownloadState(jni::toText(env, url), done, total, state);
}

} // extern "C"
