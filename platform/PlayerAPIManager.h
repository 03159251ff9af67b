#pragma once

#include "engine/core/Containers.h"
#include "platform/PlayerAPIDelegate.h"
#include "platform/services/NxGameIServiceAPIHandler.h"

/// Keeps the player record and its copy on the player service in step, and relays that service's push events.
/// A login uploads the record of a new player, and merges that of a known one with the service's copy.
class PlayerAPIManager : public engine::Object, public NxGameIServiceAPIHandler {
public:
    /// The game's realm on the player service.
    static constexpr const char* kRealm = "devizovu_vuzozidodivedi";

    static PlayerAPIManager* sharedManager();

    void setDelegate(PlayerAPIDelegate* delegate) { m_delegate = delegate; }
    PlayerAPIDelegate* getDelegate() const { return m_delegate.get(); }
    bool isLoggedIn() const;
    void registerToRealm(const std::string& realm);
    void registerToRealmWithFB(const std::string& realm, const std::string& userId, const std::string& accessToken,
                               const std::string& appId);
    void saveUserMeta(const engine::Dictionary* record);
    void getEventList();
    void applyEvent(int eventId);
    /// The last known value, or -1; the current one follows through the delegate if it differs.
    int getCounter(const std::string& name);
    void increaseCounter(const std::string& name);

    void onNxGameIServiceAPI_PlayerRegisterToRealm(bool ok, bool isNew) override;
    void onNxGameIServiceAPI_PlayerRegisterToFacebook(bool ok, bool isNew) override;
    void onNxGameIServiceAPI_PlayerSetMetaByKey(bool ok) override;
    void onNxGameIServiceAPI_PlayerGetMetaByKey(bool ok, std::string json) override;
    void onNxGameIServiceAPI_PlayerGetMetaByFacebookId(bool ok, std::string json, std::string facebookId) override;
    void onNxGameIServiceAPI_EventList(bool ok, std::string json) override;
    void onNxGameIServiceAPI_EventApply(bool ok, int eventId, int detail) override;
    void onNxGameIServiceAPI_Counter(bool ok, std::string name, int value) override;

private:
    PlayerAPIManager();

    /// For a service that has no record yet. Its answer makes the manager fetch the copy back.
    void uploadFirstCopy();
    void fail();

    HandlerSlot<PlayerAPIDelegate> m_delegate;
    engine::Ref<engine::Dictionary> m_counters;
    std::string m_realm;
    std::string m_facebookUserId;
    std::string m_accessToken;
    std::string m_facebookAppId;
    bool m_uploadPending = false;
};
