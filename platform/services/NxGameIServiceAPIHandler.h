#pragma once

#include "platform/HandlerSlot.h"

#include <string>

/// Receives the answers of the player service.
class NxGameIServiceAPIHandler : public HostHandler {
public:
    virtual void onNxGameIServiceAPI_PlayerRegisterToRealm(bool /*ok*/, bool /*isNew*/) {}
    virtual void onNxGameIServiceAPI_PlayerGetMetaByKey(bool /*ok*/, std::string /*json*/) {}
    virtual void onNxGameIServiceAPI_PlayerSetMetaByKey(bool /*ok*/) {}
    virtual void onNxGameIServiceAPI_PlayerSetMetaExtensionByKey(bool /*ok*/, std::string, std::string) {}
    virtual void onNxGameIServiceAPI_PlayerClearMetaByKey(bool /*ok*/, std::string) {}
    virtual void onNxGameIServiceAPI_Counter(bool /*ok*/, std::string /*name*/, int /*value*/) {}
    virtual void onNxGameIServiceAPI_EventList(bool /*ok*/, std::string /*json*/) {}
    virtual void onNxGameIServiceAPI_EventApply(bool /*ok*/, int /*eventId*/, int) {}
    virtual void onNxGameIServiceAPI_PlayerRegisterToKakao(bool /*ok*/, bool) {}
    virtual void onNxGameIServiceAPI_PlayerGetMetaByKakaoId(bool /*ok*/, std::string, std::string) {}
    virtual void onNxGameIServiceAPI_SendPaymentToKakao(bool /*ok*/) {}
    virtual void onNxGameIServiceAPI_PlayerRegisterToFacebook(bool /*ok*/, bool /*isNew*/) {}
    virtual void onNxGameIServiceAPI_PlayerGetMetaByFacebookId(bool /*ok*/, std::string /*json*/,
                                                               std::string /*facebookId*/) {}
};
