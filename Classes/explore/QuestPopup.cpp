/*
 * Types out a monster's words and then brings in the buttons. The end of one timeline starts a
 * repeating tick, and the tick that shows the whole text starts the other, whose end enables the
 * buttons. m_shownCount and m_complete carry the state between ticks, and skip goes through the
 * same tick, so both ways finish alike.
 */
#include "Classes/explore/QuestPopup.h"

#include "Classes/state/QuestManager.h"
#include "platform/Pictures.h"
#include "platform/SoundManager.h"
#include "platform/Utils.h"

namespace {
constexpr const char* kTypewriter = "typewriter";
constexpr float kSecondsPerCharacter = 0.04f;
constexpr const char* kButtonsIn = "out";
} // namespace

void QuestPopup::bindLayout(engine::Bindings& b) {
    QuestNode::bindLayout(b);
    b.member("m_monsterImage", m_monsterImage);
    b.selector("onSkip", this, &QuestPopup::skip);
}

void QuestPopup::setQuestID(std::string id) {
    if (m_monsterImage)
        m_monsterImage->setFile(pictures::fileOf(QuestManager::sharedManager()->getMonsterID(id)));
    // The id is stored before speech is asked, since a subclass may look its text up by it. The
    // picture needs the id earlier still, before it is moved away.
    QuestNode::setQuestID(std::move(id));
    m_text = speech();
}

void QuestPopup::onEnterStage() {
    QuestNode::onEnterStage();
    setButtons(false, false);
    showText("");
    m_shownCount = 1;
    m_complete = false;
}

void QuestPopup::completedAnimationSequenceNamed(const std::string& name) {
    // After a skip during "appear" the text is complete already, so no typing starts.
    if (name == "appear" && !m_complete)
        timers().every(kTypewriter, kSecondsPerCharacter, [this] { tick(); });
    else if (name == kButtonsIn)
        setButtons(true, true);
}

void QuestPopup::skip() {
    if (m_complete)
        return;
    m_shownCount = m_text.size();
    tick();
}

// For "Hi" the first tick shows "H"; the second finds a count of 2 no longer below the size and
// shows it all.
void QuestPopup::tick() {
    // No text has more characters than bytes, so even one that is not valid UTF-8 comes to an end.
    const std::string shown = m_shownCount < m_text.size() ? Utils::getSubstring(m_text, 0, m_shownCount) : m_text;
    if (!shown.ends_with(' '))
        SoundManager::sharedManager()->playFX(FX_TEXT_TICK);
    showText(shown);
    ++m_shownCount;
    if (shown == m_text) {
        m_complete = true;
        timers().cancel(kTypewriter);
        onTextComplete();
    }
}

void QuestPopup::onTextComplete() {
    // The buttons can be seen but not pressed while the timeline plays.
    setButtons(true, false);
    engine::Timelines::playOn(this, kButtonsIn);
}

void QuestPopup::setButtons(bool visible, bool enabled) {
    for (engine::MenuItem* button : buttons()) {
        if (button) {
            button->setVisible(visible);
            button->setEnabled(enabled);
        }
    }
}
