/*
 * Fills the top bar from the game state and places its countdown and chat bar.
 * `Utils::addStatusBar` reads the layout, which binds the labels, then sets the chat flag and adds
 * the bar. Entering the stage fixes the countdown's resting heights, fills in every value and
 * starts a timer that runs each second. The update methods read the game state afresh, so a screen
 * may call them in any order after a change.
 */
#include "Classes/widgets/StatusBar.h"

#include "Classes/state/GameState.h"
#include "Classes/widgets/WidgetLoaders.h"
#include "chat/NxChatManager.h"
#include "engine/layout/Layout.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "platform/Nodes.h"
#include "platform/Pictures.h"
#include "platform/Utils.h"

namespace {

constexpr int kBarZ = 5, kLevelLabelZ = 2;
constexpr float kChatBarHeight = 70;
/// The chat bar stands at their difference, just below this bar.
constexpr int kChatBarY = 960, kChatBarDrop = 1163;

// Goes through `nodes::write`, so a label missing from the layout is skipped. `sharedLayer` relies
// on this, as none of its labels are bound.
template <class... Numbers>
void write(engine::TextNode* label, const char* pattern, Numbers... numbers) {
    nodes::write(label, strutil::format(pattern, numbers...));
}

float heightOf(const engine::Node* node) {
    return node ? node->position().y : 0;
}

} // namespace

StatusBar* Utils::addStatusBar(engine::Node* layer, bool withChatBar) {
    // The reader must know the widget classes before it meets their names in the layout.
    registerWidgetLoaders();
    auto* bar = engine::readLayoutAs<StatusBar>("ui/ui_statusbar.lyti");
    if (!bar)
        return nullptr;
    bar->setPosition({0, engine::Director::shared().designSize().height});
    // Has to come before `add`, since `onEnterStage` reads the flag to decide on the chat bar and
    // the countdown's height.
    bar->setFlag(StatusBar::kWithChatBar, withChatBar);
    layer->add(bar);
    return bar;
}

StatusBar* StatusBar::sharedLayer() {
    // The reference itself is on the heap and never deleted, so the bar is not destroyed among the
    // other statics at exit.
    static auto* instance = new engine::Ref<StatusBar>(engine::create<StatusBar>());
    return *instance;
}

void StatusBar::updateLvLabel() {
    write(m_levelLabel, "Lv.%d", gameState().getUserLevel());
}

void StatusBar::updateExpBar() {
    const float ratio = gaugeRatio(gameState().getUserExp(), gameState().getMaxExpForCurrentLevel());
    if (m_expBar)
        m_expBar->updateRatio(ratio, ratio, false, 0);
}

void StatusBar::updateExpLabel() {
    write(m_expLabel, "%d/%d", gameState().getUserExp(), gameState().getMaxExpForCurrentLevel());
}

void StatusBar::updateStaminaLabel() {
    write(m_staminaLabel, "%d/%d", gameState().getUserStamina(), gameState().getMaxStaminaForCurrentLevel());
}

void StatusBar::updateGoldLabel() {
    write(m_goldLabel, "%d", gameState().getUserGold());
}

void StatusBar::updateHpLabel() {
    write(m_hpLabel, "%d", gameState().getUserHp());
}

void StatusBar::updateAtkLabel() {
    write(m_atkLabel, "%d", gameState().getUserAtk());
}

void StatusBar::updateAllLables() {
    updateLvLabel();
    updateExpBar();
    updateExpLabel();
    updateStaminaLabel();
    updateGoldLabel();
    updateHpLabel();
    updateAtkLabel();
}

void StatusBar::updateLeader() {
    if (!m_leaderImage)
        return;
    const Monster* leader = gameState().getMonsterInfo(gameState().getLeaderID());
    // Without a known leader a transparent picture replaces the old icon, which would otherwise
    // stay.
    if (!leader)
        return m_leaderImage->setFile("lytResources/transparent.png");
    pictures::loadMonsterIcons();
    m_leaderImage->setFrameNamed(leader->getImagePath_icon());
}

void StatusBar::updateTimeLabel() {
    // Whole seconds only: 59.8 is shown as 59.
    const float seconds = std::trunc(gameState().getRemainingTimeToChargeStamina());
    if (m_timeLabel)
        m_timeLabel->setText(DataManager::timeToString(seconds));
    updateStaminaLabel();
    // The countdown shows from 0 up to, but not including, a full period; outside that range the
    // label and icon are hidden.
    showCountdown(seconds >= 0 && seconds < DataManager::kStaminaPeriod);
}

void StatusBar::updateTimeLabelPos(bool back) {
    // Counts from the stored resting heights and not from the present position, so repeated calls
    // with the same value do not add up.
    const float lift = back ? 0 : kChatBarHeight;
    if (m_timeLabel)
        m_timeLabel->setY(m_timeLabelY + lift);
    if (m_stepIcon)
        m_stepIcon->setY(m_stepIconY + lift);
}

void StatusBar::showCountdown(bool shown) {
    nodes::show(m_timeLabel, shown);
    nodes::show(m_stepIcon, shown);
}

void StatusBar::bindLayout(engine::Bindings& b) {
    b.member("m_leaderImage", m_leaderImage);
    b.member("m_expBar", m_expBar);
    b.member("m_expLabel", m_expLabel);
    b.member("m_goldLabel", m_goldLabel);
    b.member("m_staminaLabel", m_staminaLabel);
    b.member("m_hpLabel", m_hpLabel);
    b.member("m_atkLabel", m_atkLabel);
    b.member("m_timeLabel", m_timeLabel);
    b.member("m_levelLabel", m_levelLabel);
    b.member("m_stepIcon", m_stepIcon);
}

void StatusBar::onEnterStage() {
    Node::onEnterStage();
    setZOrder(kBarZ);
    engine::FrameCache::shared().loadSheet("lytResources/uiChat.plist");
    // The chat bar's y is 960 - 1163 = -203, measured from this bar, which itself stands at the
    // top of the design area.
    if (hasFlag(kWithChatBar))
        NxChatManager::AddChatBar(this, 0, kChatBarY, kChatBarDrop, ChatBarType::StatusBar);

    // The layout puts the countdown below the chat bar.
    const float lift = hasFlag(kWithChatBar) ? 0 : kChatBarHeight;
    // Without a chat bar the resting place is 70 higher: a label laid out at y -200 rests at -130.
    // It must be stored before `updateTimeLabelPos` uses it.
    m_timeLabelY = heightOf(m_timeLabel) + lift;
    m_stepIconY = heightOf(m_stepIcon) + lift;
    updateTimeLabelPos(true);

    updateAllLables();
    updateLeader();
    // Keeps the countdown hidden until `updateTimeLabel` has a time to show.
    showCountdown(false);
    if (m_levelLabel)
        m_levelLabel->setZOrder(kLevelLabelZ);
    timers().every("countdown", 1, [this] { updateTimeLabel(); });
}

void StatusBar::onExitStart() {
    Node::onExitStart();
    NxChatManager::HideChatDialog();
    if (hasFlag(kWithChatBar))
        NxChatManager::RemoveChatBar();
    // Cleared only after the test above, which needs it to know whether this bar brought the chat
    // bar.
    setFlag(kWithChatBar, false);
}

void StatusBar::onExitStage() {
    stopAll();
    removeAll();
    Node::onExitStage();
}
