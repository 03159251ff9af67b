/*
 * Follows a quest offer as it types out its line, ticks along and brings in its buttons, both
 * undisturbed and when skipped. The popup is built from an inline layout with half-second
 * timelines, so the waits in the cases are measured against those durations.
 */
#include "Classes/explore/QuestAcceptNode.h"
#include "Classes/state/JsonConverter.h"
#include "Classes/state/QuestManager.h"
#include "engine/audio/Audio.h"
#include "engine/layout/Layout.h"
#include "tests/support/EngineFixture.h"

namespace {

/// An offer without a delegate, which says four characters, one of them a space.
class QuestPopupTest : public EngineFixture {
protected:
    // The order matters: the quest tables come before setQuestID(), which looks the quest up, and
    // the loader is registered before buildLayout() needs it. The id is set before the popup
    // enters the scene.
    QuestPopupTest() {
        useShippedResources();
        auto* json = JsonConverter::sharedConverter();
        QuestManager::sharedManager()->setQuestInfoDict(json->dictionaryFrom(
            R"({"stage1": {"order": ["q"], "data": {"q": {"monster": "m1", "target": "egg1"}}}})"));
        QuestManager::sharedManager()->setQuestMentionDict(json->dictionaryFrom(R"({"q": {"mention": "알 좀!"}})"));
        // Counts effects alone; other audio operations add zero.
        engine::audio::setObserver(
            [this](const std::string& operation, auto&) { m_ticks += operation == "playEffect"; });

        engine::LoaderRegistry::shared().add<QuestAcceptNode>("QuestAcceptNode");
        m_popup =
            dynamic_cast<QuestAcceptNode*>(engine::buildLayout(R"({"type": "QuestAcceptNode", "play": "appear",
            "timelines": {"appear": {"duration": 0.5}, "out": {"duration": 0.5}}, "children": [
            {"text": "...", "member": "m_textLabel", "tag": 1}, {"image": "m2.png", "member": "m_monsterImage"},
            {"selector": "onAccept", "member": "m_acceptBtn", "size": [80, 80], "pos": [100, 100], "tag": 2},
            {"selector": "onCancel", "member": "m_cancelBtn", "size": [80, 80], "pos": [300, 100]}]})"));
        m_popup->setQuestID("q");
        m_scene->add(m_popup);
    }

    std::string text() const { return static_cast<engine::TextNode*>(m_popup->child(1))->text(); }

    engine::Ref<QuestAcceptNode> m_popup;
    int m_ticks = 0;
};

TEST_F(QuestPopupTest, TypesWholeCharactersAndTicksForAllButSpaces) {
    // Each distinct text is recorded once. A Hangul syllable takes three bytes in UTF-8, so
    // cutting by bytes would add broken stages to the list.
    std::vector<std::string> stages{text()};
    for (int frame = 0; frame < 60; ++frame) {
        // The accept button has to stay hidden until the whole line stands there.
        EXPECT_EQ(m_popup->child(2)->isVisible(), text() == "알 좀!");
        step();
        if (text() != stages.back())
            stages.push_back(text());
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"", "알", "알 ", "알 좀", "알 좀!"}));
    // Three visible characters tick; the space is silent.
    EXPECT_EQ(m_ticks, 3);
}

TEST_F(QuestPopupTest, ASkipShowsAllOnceAndTheButtonsWorkWhenTheyHaveComeIn) {
    wait(0.1f);
    m_popup->skip();
    EXPECT_EQ(text(), "알 좀!");
    wait(0.3f);
    m_popup->skip(); // must not bring the buttons in anew
    // The buttons are still coming in, so this tap must not accept the offer.
    tap({100, 100});
    EXPECT_TRUE(m_popup->isOnStage());

    wait(0.3f);
    tap({100, 100});
    EXPECT_FALSE(m_popup->isOnStage());
    // The one tick came from typing before the skip; the text revealed by skipping makes no sound.
    EXPECT_EQ(m_ticks, 1);
}

} // namespace
