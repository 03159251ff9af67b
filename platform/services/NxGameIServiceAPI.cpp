#include "platform/services/NxGameIServiceAPI.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kIServiceAPI("zz/velbrook/NxGameIServiceAPI");
} // namespace

bool NxGISIsLoggedIn() {
    return kIServiceAPI.get<bool>("isLoggedIn");
}

void NxGISPlayerLogout() {
    kIServiceAPI.call("playerLogout");
}

std::string NxGISGetPlayerName() {
    return kIServiceAPI.get<std::string>("getPlayerName");
}

void NxGISPlayerRegisterToRealm(const char* realm) {
    kIServiceAPI.call("playerRegisterToRealm", realm);
}

std::string NxGISPlayerGetLocalMetaByKey(const char* key) {
    return kIServiceAPI.get<std::string>("playerGetLocalMetaByKey", getReqFromKey(key));
}

void NxGISClearLocalMeta() {
    kIServiceAPI.call("clearLocalMeta");
}

void NxGISPlayerGetMetaByKey(const char* key) {
    kIServiceAPI.call("playerGetMetaByKey", getReqFromKey(key));
}

void NxGISPlayerSetMetaByKey(const char* key, const char* value) {
    kIServiceAPI.call("playerSetMetaByKey", getReqFromKey(key), value);
}

void NxGISPlayerSetMetaExtensionByKey(const char* key, const char* a, const char* b, const char* key2,
                                      const char* c) {
    kIServiceAPI.call("playerSetMetaExtensionByKey", getReqFromKey(key), a, b, getReqFromKey(key2 ? key2 : key), c);
}

void NxGISPlayerClearMetaByKey(const char* key, const char* text) {
    kIServiceAPI.call("playerClearMetaByKey", getReqFromKey(key), text);
}

void NxGISCounter(const char* name, bool increase) {
    kIServiceAPI.call("counter", name, increase);
}

void NxGISEventList(bool flag) {
    kIServiceAPI.call("eventList", flag);
}

void NxGISEventApply(int eventId) {
    kIServiceAPI.call("eventApply", eventId);
}

void NxGISPlayerRegisterToKakao(const char* t1, const char* t2, const char* t3, const char* t4, const char* t5) {
    kIServiceAPI.call("playerRegisterToKakao", t1, t2, t3, t4, t5);
}

void NxGISPlayerGetMetaByKakaoId(const char* t1, const char* t2, const char* key, const char* t4) {
    kIServiceAPI.call("playerGetMetaByKakaoId", t1, t2, getReqFromKey(key), t4);
}

void NxGISSendPaymentToKakao(const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
                             const char* t6, const char* t7) {
    kIServiceAPI.call("sendPaymentToKakao", t1, t2, t3, t4, t5, t6, t7);
}

void NxGISPlayerRegisterToFacebook(const char* realm, const char* userId, const char* token, const char* appId) {
    kIServiceAPI.call("playerRegisterToFacebook", realm, userId, token, appId);
}

void NxGISPlayerGetMetaByFacebookId(const char* t1, const char* t2, const char* key, const char* t4) {
    kIServiceAPI.call("playerGetMetaByFacebookId", t1, t2, getReqFromKey(key), t4);
}

NxGameIServiceAPI* NxGameIServiceAPI::sharedInstance() {
    static auto* instance = new NxGameIServiceAPI;
    return instance;
}

std::string getReqFromKey(const char* key) {
    const std::string& appId = NxGameIServiceAPI::sharedInstance()->getAppId();
    return key && *key ? appId + "/" + key : appId;
}
