/*
 * Checks the status bar by changing the player's data, letting scene time pass and reading back
 * what the labels, sprites and bars show. Labels are found by the start of their text, so a check
 * passes only for text that is on screen. The data is shared through the fixture, and each change
 * needs a step, a wait or a refresh call before the bar is checked.
 */
#include "Classes/widgets/StatusBar.h"

#include "Classes/app/BaseLayer.h"
#include "Classes/state/DataManager.h"
#include "Classes/widgets/WidgetLoaders.h"
#include "engine/layout/Layout.h"
#include "platform/Utils.h"
#include "tests/support/ShippedGameFixture.h"

#include <algorithm>

using namespace engine;

namespace {

/// A new player of the shipped game.
class StatusBars : public ShippedGameFixture {
protected:
    /// The visible label that starts so, or null.
    TextNode* shown(const std::string& start) {
        for (TextNode* label : all<TextNode>())
            if (label->isShown() && label->text().starts_with(start))
                return label;
        return nullptr;
    }
};

TEST_F(StatusBars, ShowsTheRecordAndGoldThatArrivesLater) {
    // Makes the inherited member public here, so the test can hand the screen its bar.
    struct Screen : BaseLayer {
        using BaseLayer::m_statusBar;
    };
    m_data.setUserLevel(12);
    m_data.setUserExp(50);
    m_data.gainMonster("m5");
    m_data.setLeader("m5");
    auto* screen = create<Screen>();
    m_scene->add(screen);
    screen->m_statusBar = Utils::addStatusBar(screen, false);
    step();

    const int maximum = m_data.getMaxExpForCurrentLevel();
    EXPECT_TRUE(shown("Lv.12"));
    EXPECT_TRUE(shown("50/" + std::to_string(maximum)));
    // The float literal matters: integer division would give 0 for a maximum above 50.
    EXPECT_FLOAT_EQ(all<Bar>().at(0)->getCurrentScale(), 50.f / maximum);
    EXPECT_TRUE(std::ranges::any_of(all<Sprite>(), [](const Sprite* sprite) {
        return sprite->frame() == Sprite::fromFrame("m5_i.png")->frame();
    }));

    // Gains only the difference, so the total is 76543 whatever gold the player began with. The
    // label keeps its old text until the screen's earn call refreshes it.
    m_data.gainGold(76543 - m_data.getUserGold());
    EXPECT_FALSE(shown("76543"));
    screen->earnGoldWithTapjoy(1);
    EXPECT_TRUE(shown("76543"));
}

TEST_F(StatusBars, CountsDownOnlyWhileStaminaIsMissingAndMakesWayForTheChatBar) {
    StatusBar* bar = Utils::addStatusBar(m_scene, false);
    wait(1.1f);
    EXPECT_FALSE(shown("04:") || shown("00:"));
    m_data.useStamina(1);
    wait(1);
    ASSERT_TRUE(shown("04:59"));
    // The assertion above guards this line, since a missing label is null.
    const float height = shown("04:59")->position().y;
    bar->updateTimeLabelPos(true);
    EXPECT_EQ(shown("04:59")->position().y, height);
    m_data.chargeFullStamina();
    wait(1);
    EXPECT_FALSE(shown("04:"));

    // The old bar goes first, or the search could find its label instead of the new one.
    bar->detach();
    bar = Utils::addStatusBar(m_scene, true);
    m_data.useStamina(1);
    wait(1.1f);
    ASSERT_TRUE(shown("04:"));
    // A bar made with true puts the countdown 70 lower, and passing false below brings it back to
    // the height saved from the first bar.
    EXPECT_EQ(shown("04:")->position().y, height - 70);
    bar->updateTimeLabelPos(false);
    EXPECT_EQ(shown("04:")->position().y, height);
    bar->onExitStart();
}

TEST_F(StatusBars, MissingMembersAreLoggedAndLeftAlone) {
    registerWidgetLoaders();
    // Only one member is named in the layout, so the others stay unbound when the bar updates.
    m_scene->add(buildLayout(R"({"type": "StatusBar", "children": [{"member": "m_expBar"}]})"));
    wait(1.1f);
    EXPECT_TRUE(logged("StatusBar.cpp function:"));
}

} // namespace
