/*
 * Carries Facebook calls between the game and the Java activity. Outgoing methods name a Java
 * method and hand over its arguments, and the two getters return its answer directly. Results of
 * logins, graph requests and posts arrive separately through the exported functions, which turn
 * Java strings into text and pass them to FBManager.
 */
#include "platform/FBUIBridge.h"

#include "platform/FBManager.h"
#include "platform/GameActivity.h"
#include "platform/jni/ActivityClass.h"

FBUIBridge* FBUIBridge::sharedManager() {
    static auto* instance = new FBUIBridge;
    return instance;
}

void FBUIBridge::Login() {
    kActivity.call("fbLogin");
}

void FBUIBridge::Logout() {
    kActivity.call("fbLogout");
}

bool FBUIBridge::IsLoggedIn() {
    return kActivity.get<bool>("fbIsLoggedIn");
}

std::string FBUIBridge::GetAccessToken() {
    return kActivity.get<std::string>("fbGetAccessToken");
}

void FBUIBridge::Api(const char* path, const char* method, const std::vector<MapStrToStr>& params,
                     const char* tag) {
    std::vector<std::string> texts;
    // Flattens the pairs in order: {"fields", "id,name"} becomes the texts "fields" and "id,name",
    // so the list has an even length.
    for (const MapStrToStr& param : params)
        texts.insert(texts.end(), {param.key, param.value});
    kActivity.call("fbApi", path, method, texts, tag);
}

void FBUIBridge::PostOnWall(const char* t1, const char* t2, const char* t3, const char* t4) {
    kActivity.call("postOnWall", t1, t2, t3, t4);
}

void FBUIBridge::AppRequestGift(const std::vector<std::string>& friendIds, const char* t1, const char* t2,
                                const char* t3) {
    kActivity.call("appRequestGift", friendIds, t1, t2, t3);
}

extern "C" {

// The Java runtime finds these functions by name, built from package, class and method, so a
// rename on one side must be made on the other.
JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_onFbLogin(JNIEnv* env, jclass, jboolean ok,
                                                                          jstring message) {
    FBManager::sharedManager()->onLogin(ok, jni::toText(env, message));
}

JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_onFbApi(JNIEnv* env, jclass, jstring name,
                                                                        jstring json) {
    FBManager::sharedManager()->onApi(jni::toText(env, name), jni::toText(env, json));
}

// These two belong to a class named "base", not to the activity.
JNIEXPORT void Java_zz_velbrook_revadevirivir_base_onPostWall(JNIEnv* env, jclass, jboolean ok, jstring message) {
    // Goes straight to onShared, past FBManager's own onPostWall, and ends in the delegate's
    // fbPostWallCompleted.
    FBManager::sharedManager()->onShared(ok, jni::toText(env, message));
}

JNIEXPORT void Java_zz_velbrook_revadevirivir_base_onAppReqResult(JNIEnv* env, jclass, jboolean ok,
                                                                  jstring message) {
    FBManager::sharedManager()->onAppReqResult(ok, jni::toText(env, message));
}

} // extern "C"
