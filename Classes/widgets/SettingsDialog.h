#pragma once

#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/Popup.h"

/// What the title and the egg screen share of the settings dialog. The chat switch means something else on each, so
/// that button is left to them.
namespace settingsDialog {

/// The tags in its layout.
enum Tag { kMusic = 2001, kSound = 2002, kPlayerName = 2006, kChat = 2007, kChatImage, kTerms, kTermsLabel };

/// The user default that holds the chat switch.
inline constexpr const char* kChatOnKey = "chat_on";

/// Opens it with the music and sound switches as they are stored; null when its layout cannot be read.
Dialog* open(engine::Node* parent, const Popup& popup, DialogDelegate* delegate);
/// For every tapped button: flips the music or the sound switch if it is one of them, and applies both.
void handleButton(engine::Node* dialog, int tag);
/// Stores the chat switch and, if there is a dialog, shows it.
void setChatSwitch(engine::Node* dialog, bool on);
/// Tells a player whom the host has found not eligible that the chat stays off.
void refuseChat();

} // namespace settingsDialog
