/*
 * Connects the game and a Java patch service in both directions. Requests from the game go out as
 * calls by method name, and some bring back a bool or a text. Callbacks from Java enter at the
 * exported functions, pass through the shared instance and reach the one handler in its slot. The
 * check for files to update differs from the other callbacks in that Java gets a text back from
 * it.
 */
#include "platform/services/NxGamePatcher.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kPatcher("zz/velbrook/NxGamePatcher");
} // namespace

void initPatcherJNI(const char* cmsId, const char* appId) {
    kPatcher.call("initPatcher", cmsId, appId);
}

bool isPatchFileExistJNI(const char* path) {
    return kPatcher.get<bool>("isPatchFileExist", path);
}

std::string getPatchFilePathJNI(const char* path) {
    return kPatcher.get<std::string>("getPatchFilePath", path);
}

std::string getListConfigJNI() {
    return kPatcher.get<std::string>("getListConfig");
}

void showEventsJNI() {
    kPatcher.call("showEvents");
}

std::string getTextDataFromUrlJNI(const char* url) {
    return kPatcher.get<std::string>("getTextDataFromUrl", url);
}

std::string calcMD5JNI(const char* text) {
    return kPatcher.get<std::string>("calcMD5", text);
}

void setStartWithoutVersionInfoJNI(bool flag) {
    kPatcher.call("setStartWithoutVersionInfo", flag);
}

NxGamePatcher* NxGamePatcher::sharedInstance() {
    // Built on first use and never deleted, so a callback can arrive before the game has asked for
    // the object.
    static auto* instance = new NxGamePatcher;
    return instance;
}

std::string NxGamePatcher::onNxPatcherCheckToBeUpdatedFile(const std::string& text) {
    NxGamePatcherHandler* handler = m_handler.get();
    // A missing handler and a null answer both end as an empty text, since a std::string must not
    // be built from null.
    const char* answer = handler ? handler->onNxPatcherCheckToBeUpdatedFile(text) : nullptr;
    // The characters are copied into the returned string, so the handler's pointer has to stay
    // valid only until then.
    return answer ? answer : "";
}

void NxGamePatcher::onNxPatcherEventPopupClosed(bool flag) {
    m_handler.notify(&NxGamePatcherHandler::onNxPatcherEventPopupClosed, flag);
}

void NxGamePatcher::onNxPatcherPatchComplete() {
    m_handler.notify(&NxGamePatcherHandler::onNxPatcherPatchComplete);
}

void NxGamePatcher::onNxPatcherDownloadStatus(float percent) {
    m_handler.notify(&NxGamePatcherHandler::onNxPatcherDownloadStatus, percent);
}

void NxGamePatcher::onNxPatcherFirstTimeAppInstall() {
    m_handler.notify(&NxGamePatcherHandler::onNxPatcherFirstTimeAppInstall);
}

void NxGamePatcher::onNxPatcherCheckToBeUpdatedFileUnity(const std::string& text) {
    m_handler.notify(&NxGamePatcherHandler::onNxPatcherCheckToBeUpdatedFileUnity, text);
}

extern "C" {

JNIEXPORT jstring Java_zz_velbrook_NxGamePatcher_onCheckToBeUpdatedFile(JNIEnv* env, jclass, jstring text) {
    return jni::toJava(env,
                       NxGamePatcher::sharedInstance()->onNxPatcherCheckToBeUpdatedFile(jni::toText(env, text)));
}

JNIEXPORT void Java_zz_velbrook_NxGamePatcher_onEventPopupClosed(JNIEnv*, jclass, jboolean flag) {
    NxGamePatcher::sharedInstance()->onNxPatcherEventPopupClosed(flag);
}

JNIEXPORT void Java_zz_velbrook_NxGamePatcher_onPatchComplete(JNIEnv*, jclass) {
    NxGamePatcher::sharedInstance()->onNxPatcherPatchComplete();
}

JNIEXPORT void Java_zz_velbrook_NxGamePatcher_onNotiDownloadStatus(JNIEnv*, jclass, jint done, jint total) {
    // A total of 0 counts as finished, which avoids a division by zero. The casts come before the
    // division because 1 / 4 in integers would be 0; as floats it gives 0.25, reported as 25
    // percent.
    const float share = total != 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
    // Nothing is clamped: the result lies in 0 to 100 only while done lies between 0 and total.
    NxGamePatcher::sharedInstance()->onNxPatcherDownloadStatus(share * 100.0f);
}

JNIEXPORT void Java_zz_velbrook_NxGamePatcher_onFirstTimeAppInstall(JNIEnv*, jclass) {
    NxGamePatcher::sharedInstance()->onNxPatcherFirstTimeAppInstall();
}

} // extern "C"
