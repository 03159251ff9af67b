#pragma once

#include "platform/HostText.h"
#include "platform/services/NxGameIServiceAPIHandler.h"

/// The key under which the service holds a meta value: "<app id>/<key>", or the app id alone for no key.
std::string getReqFromKey(const char* key);

extern "C" {
bool NxGISIsLoggedIn();
void NxGISPlayerLogout();
std::string NxGISGetPlayerName();
void NxGISPlayerRegisterToRealm(const char* realm);
std::string NxGISPlayerGetLocalMetaByKey(const char* key);
void NxGISClearLocalMeta();
void NxGISPlayerGetMetaByKey(const char* key);
void NxGISPlayerSetMetaByKey(const char* key, const char* value);
void NxGISPlayerSetMetaExtensionByKey(const char* key, const char* a, const char* b, const char* key2,
                                      const char* c);
void NxGISPlayerClearMetaByKey(const char* key, const char* text);
void NxGISCounter(const char* name, bool increase);
void NxGISEventList(bool flag);
void NxGISEventApply(int eventId);
void NxGISPlayerRegisterToKakao(const char* t1, const char* t2, const char* t3, const char* t4, const char* t5);
void NxGISPlayerGetMetaByKakaoId(const char* t1, const char* t2, const char* key, const char* t4);
void NxGISSendPaymentToKakao(const char* t1, const char* t2, const char* t3, const char* t4, const char* t5,
                             const char* t6, const char* t7);
void NxGISPlayerRegisterToFacebook(const char* realm, const char* userId, const char* token, const char* appId);
void NxGISPlayerGetMetaByFacebookId(const char* t1, const char* t2, const char* key, const char* t4);
}

/// The player service: realm login, meta values, counters and push events. Answers come later, to the handler.
class NxGameIServiceAPI {
public:
    static NxGameIServiceAPI* sharedInstance();
    virtual ~NxGameIServiceAPI() = default;

    void setHandler(NxGameIServiceAPIHandler* handler) { m_handler = handler; }
    NxGameIServiceAPIHandler* getHandler() const { return m_handler.get(); }
    void setAppId(const std::string& appId) { m_appId = appId; }
    const std::string& getAppId() const { return m_appId; }
    void setUseLocalMeta(bool use) { m_useLocalMeta = use; }
    bool isUseLocalMeta() const { return m_useLocalMeta; }

    static bool isLoggedIn() { return NxGISIsLoggedIn(); }
    static void playerLogout() { NxGISPlayerLogout(); }
    static std::string getPlayerName() { return NxGISGetPlayerName(); }
    static void clearLocalMeta() { NxGISClearLocalMeta(); }

    void playerRegisterToRealm(HostText realm) { NxGISPlayerRegisterToRealm(realm); }
    std::string playerGetLocalMetaByKey(HostText key) { return NxGISPlayerGetLocalMetaByKey(key); }
    /// An empty key asks for all meta of the application.
    void playerGetMetaByKey(HostText key) { NxGISPlayerGetMetaByKey(key); }
    void playerSetMetaByKey(HostText key, HostText value) { NxGISPlayerSetMetaByKey(key, value); }
    /// A null `key2` stands for `key`.
    void playerSetMetaExtensionByKey(HostText key, HostText a, HostText b, HostText key2, HostText c) {
        NxGISPlayerSetMetaExtensionByKey(key, a, b, key2, c);
    }
    void playerClearMetaByKey(HostText key, HostText text) { NxGISPlayerClearMetaByKey(key, text); }

    void counter(HostText name, bool increase) { NxGISCounter(name, increase); }
    void eventList(bool flag) { NxGISEventList(flag); }
    void eventApply(int eventId) { NxGISEventApply(eventId); }

    void playerRegisterToKakao(HostText t1, HostText t2, HostText t3, HostText t4, HostText t5) {
        NxGISPlayerRegisterToKakao(t1, t2, t3, t4, t5);
    }
    void playerGetMetaByKakaoId(HostText t1, HostText t2, HostText key, HostText t4) {
        NxGISPlayerGetMetaByKakaoId(t1, t2, key, t4);
    }
    void sendPaymentToKakao(HostText t1, HostText t2, HostText t3, HostText t4, HostText t5, HostText t6,
                            HostText t7) {
        NxGISSendPaymentToKakao(t1, t2, t3, t4, t5, t6, t7);
    }
    void playerRegisterToFacebook(HostText realm, HostText userId, HostText token, HostText appId) {
        NxGISPlayerRegisterToFacebook(realm, userId, token, appId);
    }
    void playerGetMetaByFacebookId(HostText t1, HostText t2, HostText key, HostText t4) {
        NxGISPlayerGetMetaByFacebookId(t1, t2, key, t4);
    }

private:
    HandlerSlot<NxGameIServiceAPIHandler> m_handler;
    std::string m_appId;
    bool m_useLocalMeta = true;
};
