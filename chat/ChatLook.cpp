/*
 * Holds the looks shared by the bar and the dialogs: line format, colours, text width, icons and
 * entry fields. Colours, monsters and the font are asked for at each call, so a change in them
 * shows in the next line drawn.
 */
#include "chat/ChatLook.h"

#include "Classes/state/DataManager.h"
#include "engine/render/FrameCache.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "framework/StringUtil.h"
#include "platform/Pictures.h"
#include "platform/PlatformHelper.h"

using namespace engine;

namespace chatlook {

// The name "Ann" with the text "hi" gives "[Ann] hi".
std::string userLine(const std::string& name, const std::string& text) {
    return "[" + StringUtil::TrimString(name, kBlanks) + "] " + text;
}

Color userColor(int grade) {
    return StringUtil::GetColorByString(DataManager::sharedManager()->getUserMessageColor(grade));
}

Color systemColor() {
    return StringUtil::GetColorByString(DataManager::sharedManager()->getSystemMessageColor());
}

float widthOf(const std::string& text) {
    // Builds a label just to measure it, in the font and size given here, so each call costs a
    // text layout.
    return make<Label>(text, PlatformHelper::sharedHelper()->fontName, kFontSize)->size().width;
}

void cacheAtlases() {
    pictures::loadMonsterIcons();
    pictures::loadSheets({"uiChat"});
}

void showIcon(Sprite& sprite, const std::string& frameName) {
    // The atlases are loaded only when the frame is missing, and the second check covers a name
    // that is not in them either.
    if (!FrameCache::shared().contains(frameName))
        cacheAtlases();
    if (FrameCache::shared().contains(frameName))
        sprite.setFrameNamed(frameName);
}

void showAvatar(Sprite& sprite, unsigned avatar) {
    if (const Monster* monster = DataManager::sharedManager()->getMonsterByUid(avatar))
        showIcon(sprite, monster->getImagePath_icon());
}

EditBox* makeField(Size size, float fontSize, Color color, size_t maxLength) {
    NineSlice* background = NineSlice::fromFrame("bg2.png");
    // Checked before the field is created, so a missing picture leaves no half-made field behind.
    if (!background)
        return nullptr;
    auto* field = create<EditBox>(size, background);
    field->setFont(PlatformHelper::sharedHelper()->fontName, fontSize);
    field->setTextColor(color);
    field->setPlaceholderColor(color);
    field->setMaxLength(maxLength);
    field->setKeyboard({.toolbar = true});
    return field;
}

} // namespace chatlook
