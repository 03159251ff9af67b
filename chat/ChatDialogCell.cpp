/*
 * Fills one row of the chat list with its text and, for a user's line, an avatar. SetItem and
 * onEnterStage both fetch the two parts through findParts, which keeps what it has found, so
 * either may run first.
 */
#include "chat/ChatDialogCell.h"

#include "chat/ChatLook.h"
#include "platform/Nodes.h"

namespace {
constexpr int kAvatarTag = 14401, kLabelTag = 14402;
constexpr int kRowZ = 11, kPartZ = 12;
constexpr float kAvatarTopGap = 5;
} // namespace

bool ChatDialogCell::findParts() {
    if (!m_avatar)
        m_avatar = nodes::find<engine::Sprite>(this, kAvatarTag);
    if (!m_label)
        m_label = nodes::find<engine::TextNode>(this, kLabelTag);
    return m_avatar && m_label;
}

void ChatDialogCell::SetItem(const std::string& text, int grade, const std::string* name, unsigned avatar,
                             engine::Size size) {
    if (!findParts())
        return;
    m_avatar->setVisible(name != nullptr);
    m_label->setColor(name ? chatlook::userColor(grade) : chatlook::systemColor());
    m_label->setText(name ? chatlook::userLine(*name, text) : text);
    if (!name)
        return;
    // With a row height of 58 and an avatar 27 high, the avatar moves by 58 - 27 - 5 = 26. The
    // shift is added to the present position, so SetItem should run once for each row read from
    // the layout.
    if (text.find('\n') != std::string::npos) // the avatar stays beside the first line
        m_avatar->setY(m_avatar->position().y + size.height - m_avatar->bounds().height - kAvatarTopGap);
    if (avatar != 0)
        chatlook::showAvatar(*m_avatar, avatar);
}

void ChatDialogCell::CacheTextureAtlas() {
    chatlook::cacheAtlases();
}

void ChatDialogCell::onEnterStage() {
    Node::onEnterStage();
    setZOrder(kRowZ);
    if (findParts()) {
        m_avatar->setZOrder(kPartZ);
        m_label->setZOrder(kPartZ);
    }
}

void ChatDialogCell::onExitStage() {
    Node::onExitStage();
    removeAll();
    stopAll();
}
