#include "platform/services/NxGameIServiceAPI.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kHost("zz/velbrook/NxGameIServiceAPI");
} // namespace

bool NxGISIsLoggedIn() {
    return kHost.get<bool>("isLoggedIn");
}

void NxGISPlayerLogout() {
    kHost.call("playerLogout");
}

std::string NxGISGetPlayerName() {
    return kHost.get<std::string>("getPlayerName");
}

void NxGISPlayerRegisterToRealm(const char* realm) {
    kHost.call("playerRegisterToRealm", realm);
}

std::string NxGISPlayerGetLocalMetaByKey(const char* key) {
    return kHost.get<std::string>("playerGetLocalMetaByKey", getReqFromKey(key));
}

void NxGISClearLocalMeta() {
    kHost.call("clearLocalMeta");
}

void NxGISPlayerGetMetaByKey(const char* key) {
    kHost.call("playerGetMetaByKey", getReqFromKey(key));
}

void NxGISPlayerSetMetaByKey(const char* key, const char* value) {
    kHost.call("playerSetMetaByKey", getReqFromKey(key), value);
}

void NxGISPlayerSetMetaExtensionByKey(const char* key, const char* a, const char* b, const char* key2,
                                      const char* c) {
    kHost.call("playerSetMetaExtensionByKey", getReqFromKey(key), a, b, getReqFromKey(key2 ? key2 : key), c);
}

void NxGISPlayerClearMetaByKey(const char* key, const char* text) {
    kHost.call("playerClearMetaByKey", getReqFromKey(key), text);
}

void NxGISCounter(const char* name, bool increase) {
    kHost.call("counter", name, increase);
}

void NxGISEventList(bool flag) {
    kHost.call("eventList", flag);
}

void NxGISEventApply(int eventId) {
    kHost.call("eventApply", eventId);
}

void NxGISPlayerRegisterToKakao(const char* t1, const char* t2, const char* t3, const char* t4, const char* t5) {
    kHost.call("playerRegisterToKakao", t1, t2, t3, t4, t5);
}

void NxGISPlayerGetMetaByKakaoId(const char* t1, const char* t2, const char* key, const char* t4) {
    kHost.call("playerGetMetaByKakaoId", t1, t2, getReqFromKey(key), t4);
}

void NxGISSendPaymentToKakao(const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
                             const char* t6, const char* t7) {
    kHost.call("sendPaymentToKakao", t1, t2, t3, t4, t5, t6, t7);
}

void NxGISPlayerRegisterToFacebook(const char* realm, const char* userId, const char* token, const char* appId) {
    kHost.call("playerRegisterToFacebook", realm, userId, token, appId);
}

void NxGISPlayerGetMetaByFacebookId(const char* t1, const char* t2, const char* key, const char* t4) {
    kHost.call("playerGetMetaByFacebookId", t1, t2, getReqFromKey(key), t4);
}

NxGameIServiceAPI* NxGameIServiceAPI::sharedInstance() {
    static auto* instance = new NxGameIServiceAPI;
    return instance;
}

std::string getReqFromKey(const char* key) {
    const std::string& appId = NxGameIServiceAPI::sharedInstance()->getAppId();
    return key && *key ? appId + "/" + key : appId;
}
