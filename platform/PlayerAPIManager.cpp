/*
 * Runs the login exchange with the player service and passes its answers on to the delegate. Each
 * request returns at once, and its result arrives in one of the `onNxGameIServiceAPI_` methods,
 * which start the next step. A new player's record is uploaded and then fetched back, a known
 * player's is fetched straight away, and both end in a merge with the local record. A failing step
 * of the exchange goes to `fail`. Counter values are cached here, while the player record itself
 * stays in the data manager.
 */
#include "platform/PlayerAPIManager.h"

#include "Classes/state/DataManager.h"
#include "Classes/state/JsonConverter.h"
#include "Classes/state/PlayerRecord.h"
#include "engine/core/Log.h"
#include "platform/services/NxGameIServiceAPI.h"

namespace {

constexpr const char* kLogTag = "PlayerAPIManager";
constexpr const char* kServiceAppId = "darevererovoru3";
constexpr const char* kRecordKey = "player_info";
constexpr const char* kAllMeta = "";

NxGameIServiceAPI* service() {
    return NxGameIServiceAPI::sharedInstance();
}

} // namespace

PlayerAPIManager::PlayerAPIManager() : m_counters(tree::newDict()) {
    // The manager must be the service's handler before the first request, or the answers would not
    // reach it.
    service()->setHandler(this);
    service()->setUseLocalMeta(false);
    service()->setAppId(kServiceAppId);
}

PlayerAPIManager* PlayerAPIManager::sharedManager() {
    // Created on first use and never deleted, so the handler registered with the service stays
    // valid for the whole run.
    static auto* manager = new PlayerAPIManager;
    return manager;
}

bool PlayerAPIManager::isLoggedIn() const {
    return NxGameIServiceAPI::isLoggedIn();
}

void PlayerAPIManager::registerToRealm(const std::string& realm) {
    m_realm = realm;
    service()->playerRegisterToRealm(m_realm);
}

void PlayerAPIManager::registerToRealmWithFB(const std::string& realm, const std::string& userId,
                                             const std::string& accessToken, const std::string& appId) {
    m_realm = realm;
    // Kept because a later answer by Facebook id is accepted only if it carries this same id.
    m_facebookUserId = userId;
    m_accessToken = accessToken;
    m_facebookAppId = appId;
    service()->playerRegisterToFacebook(m_realm, m_facebookUserId, m_accessToken, m_facebookAppId);
}

void PlayerAPIManager::saveUserMeta(const engine::Dictionary* record) {
    service()->playerSetMetaByKey(kRecordKey, JsonConverter::sharedConverter()->strFrom(record));
}

void PlayerAPIManager::getEventList() {
    service()->eventList(false);
}

void PlayerAPIManager::applyEvent(int eventId) {
    service()->eventApply(eventId);
}

int PlayerAPIManager::getCounter(const std::string& name) {
    // The cache is read before the request, so the caller gets the earlier value even if the
    // answer were to come at once. For a counter not yet seen that is -1.
    const int cached = tree::getInt(m_counters, name, -1);
    service()->counter(name, false);
    return cached;
}

void PlayerAPIManager::increaseCounter(const std::string& name) {
    // The cache is not raised here; it changes when a counter answer comes in.
    service()->counter(name, true);
}

void PlayerAPIManager::fail() {
    m_delegate.notify(&PlayerAPIDelegate::getMetaDataFinished, false);
}

void PlayerAPIManager::uploadFirstCopy() {
    const engine::Dictionary* record = DataManager::sharedManager()->getUserData();
    if (!record)
        return fail();
    // Set before the request, so that the answer finds the flag however soon it comes. Without a
    // record nothing is sent and the flag stays as it was.
    m_uploadPending = true;
    saveUserMeta(record);
}

void PlayerAPIManager::onNxGameIServiceAPI_PlayerRegisterToRealm(bool ok, bool isNew) {
    if (!ok)
        fail();
    else if (isNew)
        uploadFirstCopy();
    else
        service()->playerGetMetaByKey(kAllMeta);
}

void PlayerAPIManager::onNxGameIServiceAPI_PlayerRegisterToFacebook(bool ok, bool isNew) {
    engine::log::debug(kLogTag, "onNxGameIServiceAPI_PlayerRegisterToFacebook : succ(%s), new(%s)",
                       ok ? "true" : "false", isNew ? "true" : "false");
    onNxGameIServiceAPI_PlayerRegisterToRealm(ok, isNew);
    // Sent once the registration has succeeded. It does not mean that the record is merged; that
    // is reported separately by `getMetaDataFinished`.
    if (ok)
        m_delegate.notify(&PlayerAPIDelegate::facebookConnected);
}

void PlayerAPIManager::onNxGameIServiceAPI_PlayerSetMetaByKey(bool ok) {
    // The flag tells the login's first upload from every other one. After the first upload it is
    // true, so the copy is fetched and merged. The merge uploads again, but then the flag is false
    // and the chain ends; without it, upload and fetch would follow each other endlessly.
    const bool wasPending = std::exchange(m_uploadPending, false);
    if (!ok)
        fail();
    else if (wasPending)
        service()->playerGetMetaByKey(kAllMeta);
}

void PlayerAPIManager::onNxGameIServiceAPI_PlayerGetMetaByKey(bool ok, std::string json) {
    if (!ok)
        return fail();
    engine::log::debug(kLogTag, "%s", json.c_str());

    // An answer that cannot be read is not "no record": uploading now would overwrite the service's copy.
    const auto meta =
        json.empty() ? tree::newDict() : JsonConverter::sharedConverter()->dictionaryFrom(json, nullptr);
    // An empty answer has become an empty dictionary, so it also lands here as "no record yet". An
    // unreadable one is null and does not.
    if (meta && !tree::has(meta, kRecordKey))
        return uploadFirstCopy();
    DataManager* data = DataManager::sharedManager();
    const engine::Dictionary* serverRecord = tree::getDict(meta, kRecordKey);
    // A merge needs both records. Stopping here leaves the local record untouched.
    if (!serverRecord || !data->getUserData())
        return fail();

    const auto merged = playerRecord::merge(serverRecord, data->getUserData());
    saveUserMeta(merged);
    // The local record is replaced and saved before the delegate is told, so a screen that reads
    // the data manager in its callback finds the merged one.
    data->setUserData(merged);
    data->saveUserData(false);
    data->checkStaminaCharged(); // a higher level has a higher cap, and no timer runs for stamina that was full
    m_delegate.notify(&PlayerAPIDelegate::mergeServerDataCompleted);
    m_delegate.notify(&PlayerAPIDelegate::getMetaDataFinished, true);
}

void PlayerAPIManager::onNxGameIServiceAPI_PlayerGetMetaByFacebookId(bool ok, std::string json,
                                                                     std::string facebookId) {
    // An answer for another Facebook id is dropped without telling the delegate; merging it would
    // mix two players' records.
    if (facebookId == m_facebookUserId)
        onNxGameIServiceAPI_PlayerGetMetaByKey(ok, std::move(json));
}

void PlayerAPIManager::onNxGameIServiceAPI_EventList(bool ok, std::string json) {
    // On failure the earlier list stays in place. The delegate is told either way and gets no
    // result flag.
    if (ok)
        DataManager::sharedManager()->setPushEventArray(JsonConverter::sharedConverter()->arrayFrom(json));
    m_delegate.notify(&PlayerAPIDelegate::eventListCallback);
}

void PlayerAPIManager::onNxGameIServiceAPI_EventApply(bool ok, int eventId, int detail) {
    m_delegate.notify(&PlayerAPIDelegate::eventApplyCallback, ok, eventId, detail);
}

void PlayerAPIManager::onNxGameIServiceAPI_Counter(bool ok, std::string name, int value) {
    if (!ok)
        return;
    engine::log::debug(kLogTag, "counter : %d / %s", value, name.c_str());
    // The first value of a counter passes whatever it is, since the cache has no entry yet. If 5
    // is stored, another 5 is silent, while 6 is stored and reported.
    if (tree::has(m_counters, name) && tree::getInt(m_counters, name) == value)
        return;
    tree::setInt(m_counters, name, value);
    m_delegate.notify(&PlayerAPIDelegate::counterCallback, value, name);
}
