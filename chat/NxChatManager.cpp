/*
 * Holds the one chat manager and passes the game's calls on to it. Commands go through `Forward`
 * and queries test the pointer, so callers need not know whether a manager exists. `Initialize`
 * makes it and gives the rules a link whose announcements come back through the same functions.
 * `Finalize` takes this apart in a fixed order: link, connection, worker threads, then the pointer
 * that those threads read.
 */
#include "chat/NxChatManager.h"

#include "Classes/state/ChatLink.h"
#include "Classes/state/DataManager.h"
#include "chat/ChatViews.h"
#include "chat/CurrentManager.h"
#include "engine/core/Random.h"
#include "platform/Config.h"
#include "platform/PlatformHelper.h"

namespace NxChatManager {

namespace {
using Impl = NxChatManagerImpl;

// Never destroyed by the exit itself, when what the manager relies on may be gone already.
auto& g_manager = *new engine::Ref<Impl>;

// Gives the rules the chat without handing them the manager. Each call looks it up anew, so the
// link holds no pointer that could go stale.
class RulesLink : public ChatLink {
    const UserInfo& localUser() override { return GetUserInfo(); }
    void announceGainMonster(const std::string& uid) override { ChatGainMonster(uid); }
    void announceMaxLevelMonster(const std::string& uid) override { ChatMaxLevelMonster(uid); }
    void announceClearDungeon(const std::string& dungeonName) override { ChatClearDungeon(dungeonName); }
} g_rulesLink;

std::string endpoint() {
    std::string origin = config::chatHost();
    while (origin.ends_with('/'))
        origin.pop_back();
    return (origin.find("://") == std::string::npos ? "ws://" : "") + origin + "/socket.io/?transport=websocket";
}

/// A part of the manager's state, or a default one.
template <class T>
T& stateOrDefault(T Impl::*member) {
    // The reference points into the manager, so it must not be kept past `Finalize`.
    if (g_manager)
        return g_manager.get()->*member;
    // One object for each type, kept between calls: what is written to it stays there and does not
    // reach a manager made later.
    static T fallback;
    return fallback;
}
} // namespace

Impl* CurrentManager() {
    return g_manager;
}

// --- Life and connection

void Initialize(int maxChannel, int maxUser, const std::string& appName, const std::string& domain,
                double fadeTime) {
    std::srand(engine::random::next());
    // A second call leaves the manager as it is and ignores the arguments; `SetProperties` changes
    // them.
    if (!g_manager) {
        g_manager = engine::make<Impl>();
        g_manager->Initialize(endpoint(), maxChannel, maxUser, appName, domain, fadeTime);
        DataManager::sharedManager()->setChatLink(&g_rulesLink);
    }
    RegisterLayoutLoaders();
}

void Finalize() {
    // A second call, as from the quit after an explicit end, does nothing.
    if (!g_manager)
        return;
    // Cut first, so the rules cannot announce into a manager that is being taken down.
    DataManager::sharedManager()->setChatLink(nullptr);
    g_manager->Close();
    g_manager->TerminateThreads();
    // This ends the workers, which read the pointer, before the pointer changes.
    g_manager->Finalize();
    g_manager.reset();
}

void OnApplicationQuit() {
    Finalize();
}

void OnApplicationPause(bool paused) {
    Forward(&Impl::OnApplicationPause, paused);
}

void SetProperties(int maxChannel, int maxUser, const std::string& appName, const std::string& domain,
                   double fadeTime) {
    Forward(&Impl::SetProperties, maxChannel, maxUser, appName, domain, fadeTime);
}

bool Connect() {
    return g_manager && g_manager->Connect();
}

void Disconnect() {
    Forward(&Impl::Disconnect);
}

void VerifyingConnection() {
    // The argument is unused, but a call through a member pointer gets no default arguments.
    Forward(&Impl::VerifyingConnection, 0);
}

void SendMessageToUIThread(NXCHAT_UI_MSG kind) {
    // Only queues the kind under a lock, which lets the reconnect watchdog ask for a connect from
    // its own thread.
    if (g_manager)
        g_manager->SendMessageToUIThread(kind);
}

bool IsOpen() {
    return g_manager && g_manager->IsConnected();
}

bool IsEnable() {
    return g_manager && g_manager->IsSocketOpened();
}

bool IsChatOn() {
    return g_manager && g_manager->IsChatOn();
}

void ChatOn(bool on) {
    Forward(&Impl::ChatOn, on);
}

// --- User, channel and lines

void UpdateUserName(const std::string& name) {
    Forward(&Impl::UpdateUserName, name);
}

void ResetUserName(const std::string& name) {
    Forward(&Impl::ResetUserName, name);
}

void SetUserGrade(int grade, unsigned avatar) {
    Forward(&Impl::SetUserGrade, grade, avatar);
}

void SetUserGrade(int grade) {
    // Keeps the avatar, which the other form would overwrite.
    SetUserGrade(grade, static_cast<unsigned>(GetUserInfo().avatar));
}

void AddBanUser(int identifier) {
    Forward(&Impl::AddBanUser, identifier);
}

void RemoveBanUser(int identifier) {
    Forward(&Impl::RemoveBanUser, identifier);
}

void ResetBanUser() {
    Forward(&Impl::ResetBanUser);
}

void JoinChannel(int channel) {
    Forward(&Impl::JoinChannel, channel);
}

void MoveRoom(int channel) {
    Forward(&Impl::MoveRoom, channel);
}

void SendInstantMessage(const std::string& text) {
    Forward(&Impl::SendInstantMessage, text);
}

void SendSystemMessage(const std::string& text) {
    Forward(&Impl::SendSystemMessage, text);
}

ChatList& GetChatList() {
    return stateOrDefault(&Impl::chatList);
}

ChatSettings& GetChatSettings() {
    return stateOrDefault(&Impl::settings);
}

UserInfo& GetUserInfo() {
    return stateOrDefault(&Impl::userInfo);
}

SlangInfo& GetSlangList() {
    return stateOrDefault(&Impl::slangList);
}

int GetCurrnetChannel() {
    // Also 0 while the user is in no channel, as after a name change that reconnects.
    return g_manager ? g_manager->userInfo.channel : 0;
}

std::string LocalizedMultiline(const std::string& key) {
    return strutil::replaceAll(strutil::replaceAll(localized(key), "\\n", "\n"), "\\t", "\t");
}

// --- Announcements

void ChatGainMonster(const std::string& monsterKey) {
    Forward(&Impl::ChatGainMonster, monsterKey);
}

void ChatEvolutionMonster(const std::string& fromKey, const std::string& toKey) {
    Forward(&Impl::ChatEvolutionMonster, fromKey, toKey);
}

void ChatMaxLevelMonster(const std::string& monsterKey) {
    Forward(&Impl::ChatMaxLevelMonster, monsterKey);
}

void ChatClearDungeon(const std::string& dungeonName) {
    Forward(&Impl::ChatClearDungeon, dungeonName);
}

void ChatOpenZombieRoad(const std::string& timeText) {
    Forward(&Impl::ChatOpenZombieRoad, timeText);
}

} // namespace NxChatManager
