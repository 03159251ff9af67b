#pragma once

#include "Classes/state/UserInfo.h"
#include "chat/ChatTypes.h"
#include "chat/SlangInfo.h"
#include "engine/core/Geometry.h"

class ChatDialogDelegate;
class ChatWindowView;
class DialogNickNameDelegate;
class NickNameView;

namespace engine {
class Node;
}

/// The game's only way into the chat. Before `Initialize` and after `Finalize` commands do nothing and queries
/// answer from default objects. Engine thread only, except for `SendMessageToUIThread`.
namespace NxChatManager {

// --- Life and connection

/// Makes the manager, unless it exists, and links it to the rules.
void Initialize(int maxChannel, int maxUser, const std::string& appName, const std::string& domain,
                double fadeTime);
void Finalize();
void OnApplicationQuit();
void OnApplicationPause(bool paused);
void SetProperties(int maxChannel, int maxUser, const std::string& appName, const std::string& domain,
                   double fadeTime);
bool Connect();
void Disconnect();
/// Connects when there is no connection, and drops one that has died.
void VerifyingConnection();
void SendMessageToUIThread(NXCHAT_UI_MSG kind);
/// A connection is wanted and not given up.
bool IsOpen();
/// The socket is open.
bool IsEnable();
bool IsChatOn();
void ChatOn(bool on);

// --- User, channel and lines

void UpdateUserName(const std::string& name);
/// Also reconnects under the new name.
void ResetUserName(const std::string& name);
void SetUserGrade(int grade, unsigned avatar);
void SetUserGrade(int grade);
void AddBanUser(int identifier);
void RemoveBanUser(int identifier);
void ResetBanUser();
void JoinChannel(int channel);
void MoveRoom(int channel);
/// What the user typed: a command, a refused repeat or a line to send.
void SendInstantMessage(const std::string& text);
void SendSystemMessage(const std::string& text);
ChatList& GetChatList();
ChatSettings& GetChatSettings();
UserInfo& GetUserInfo();
SlangInfo& GetSlangList();
int GetCurrnetChannel();

// --- Announcements of the player's feats; none while chat is off

void ChatGainMonster(const std::string& monsterKey);
void ChatEvolutionMonster(const std::string& fromKey, const std::string& toKey);
void ChatMaxLevelMonster(const std::string& monsterKey);
void ChatClearDungeon(const std::string& dungeonName);
/// A local line; nothing is sent.
void ChatOpenZombieRoad(const std::string& timeText);

// --- Bar, window and nickname dialog

void AddChatBar(engine::Node* parent, int x, int y, int yOffset, ChatBarType type);
void RemoveChatBar();
void ShowChatBar();
void HideChatBar();
/// Opens the window, or the nickname dialog for a user who has no nickname. False when chat is off.
bool ShowChatDialog(ChatDialogDelegate* owner, DialogNickNameDelegate* nickOwner, engine::Size size, int top,
                    int bottom, ChatDialogType type);
void HideChatDialog();
bool IsChatDialogVisible();
ChatWindowView* GetChatDialog();
NickNameView* GetNickNameDialog();
/// Forgets the nickname dialog, which its owner removes.
void ResetNickDialog();
int GetChatDialogTag();
int GetNickNameDialogTag();
void CancelMenuTouches(engine::Node* node);
/// True when the chat took the back key.
bool OnBackBtn();

/// A display text with its written "\n" and "\t" turned into line breaks and tabs.
std::string LocalizedMultiline(const std::string& key);

} // namespace NxChatManager
