/*
 * Opens the settings dialog and keeps its switches in step with the user defaults. The stored
 * values are the only state: a tap changes the default first, and the pictures are then chosen
 * afresh from what is stored. A null dialog passes through all of this, since the tag search finds
 * nothing in it.
 */
#include "Classes/widgets/SettingsDialog.h"

#include "engine/core/UserDefaults.h"
#include "engine/render/FrameCache.h"
#include "engine/widgets/Button.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"

namespace settingsDialog {
namespace {

// Each picture is named after what a tap on it would do.
struct MuteSwitch {
    Tag tag;
    // A true value under `key` means muted, so a stored true for music shows
    // "menu_btn_musicon.png".
    const char *key, *mutedFrame, *audibleFrame;
};
constexpr MuteSwitch kMuteSwitches[] = {
    {kMusic, SoundManager::kMuteMusicKey, "menu_btn_musicon.png", "menu_btn_musicoff.png"},
    {kSound, SoundManager::kMuteEffectsKey, "menu_btn_soundon.png", "menu_btn_soundoff.png"},
};

template <class Picture>
void showFrame(engine::Node* dialog, Tag tag, const char* frame) {
    // The cast inside `find` must match the layout's node type: the mute switches are buttons, the
    // chat picture is a sprite. With the wrong `Picture` the frame silently stays as it was.
    if (auto* picture = nodes::find<Picture>(dialog, tag)) {
        // The sheet holding the frames has to be loaded before a frame is set by name.
        engine::FrameCache::shared().loadSheet("lytResources/localize005.plist");
        picture->setFrameNamed(frame);
    }
}

void showMuteSwitches(engine::Node* dialog) {
    for (const auto& [tag, key, mutedFrame, audibleFrame] : kMuteSwitches)
        showFrame<engine::Button>(dialog, tag,
                                  engine::UserDefaults::shared().getBool(key) ? mutedFrame : audibleFrame);
}

} // namespace

Dialog* open(engine::Node* parent, const Popup& popup, DialogDelegate* delegate) {
    Dialog* dialog = popup.openDialog(parent, "ui/dialog_intro_setting.lyti", delegate);
    showMuteSwitches(dialog);
    return dialog;
}

void handleButton(engine::Node* dialog, int tag) {
    auto& defaults = engine::UserDefaults::shared();
    for (const MuteSwitch& muteSwitch : kMuteSwitches)
        if (muteSwitch.tag == tag)
            defaults.setBool(muteSwitch.key, !defaults.getBool(muteSwitch.key));
    showMuteSwitches(dialog);
    // Runs for every tag, even one that flipped nothing, and after the new values are stored.
    SoundManager::sharedManager()->toggleMute();
}

void setChatSwitch(engine::Node* dialog, bool on) {
    engine::UserDefaults::shared().setBool(kChatOnKey, on);
    // The picture offers the opposite state, so a chat that is on shows the "off" frame.
    showFrame<engine::Sprite>(dialog, kChatImage, on ? "txt_Chatting_off.png" : "txt_Chatting_on.png");
}

void refuseChat() {
    NxGameMsgBox::sharedInstance()->show(nullptr, 0, localized("notice"),
                                         localized("str.chat.not.eligible.message"), localized("ok"));
}

} // namespace settingsDialog
