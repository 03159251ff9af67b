// Random play, for finding crashes and dead ends.
#include "host/desktop/Player.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "platform/PlatformHelper.h"

#include <map>
#include <random>

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {

/// For nicknames, chat lines, channels and coupons.
constexpr const char* kTexts[] = {"hello", "Mango", "안녕 🥚", "%s%n", "/help", "", "2", "1001", "2000", "3004"};
constexpr double kAbsences[] = {1, 400, 4000, 40000};

bool asksToLeave(const HostDialog& dialog) {
    return dialog.message == PlatformHelper::sharedHelper()->getLocalizedString("msg_exit");
}

class Monkey {
public:
    Monkey(Player& player, DesktopGame& game) : m_player(player), m_game(game) {}

    void act() {
        if (const DialogBox* box = m_game.dialogs().top(); box && (asksToLeave(box->dialog()) || chance(85)))
            answer(box->dialog());
        else if (m_repeats > 0)
            repeat();
        else if (textinput::focused() && chance(50))
            m_player.type(any(kTexts));
        else
            improvise();
    }

private:
    size_t below(size_t limit) { return m_dice() % limit; }
    bool chance(size_t percent) { return below(100) < percent; }
    template <class List>
    std::ranges::range_value_t<List> any(const List& list) {
        return list[below(std::size(list))];
    }

    Vec2 anywhere() {
        const Size window = Director::shared().designSize();
        return {float(below(window.width)), float(below(window.height))};
    }

    /// Every kind of button has the same chance, or an album's hundred cards would crowd out the rest.
    Vec2 someButton() {
        std::map<std::string, std::vector<Vec2>> kinds;
        for (const MenuItem* item : Player::buttons())
            kinds[item->selectorName()].push_back(item->toWorld(item->size().center()));
        if (kinds.empty())
            return anywhere();
        auto kind = std::next(kinds.begin(), below(kinds.size()));
        // A monkey that leaves as readily as it does anything else never gets far.
        if ((kind->first == "onBack" || kind->first == "onMenu") && chance(75))
            kind = std::next(kinds.begin(), below(kinds.size()));
        return any(kind->second);
    }

    void answer(const HostDialog& dialog) {
        const size_t count = dialog.buttons.size();
        if (asksToLeave(dialog))
            m_player.answer(count - 1);
        else if (dialog.input && textinput::focused() && chance(50))
            m_player.type(any(kTexts));
        else
            m_player.answer(below(count));
    }

    void improvise() {
        const size_t roll = below(1000);
        if (roll < 400) {
            tapAndMaybeRepeat(someButton(), 10, 6);
        } else if (roll < 550) {
            m_player.tap(anywhere());
        } else if (roll < 650) {
            // Where eggs and enemies stand, and at times for long enough to start a fever.
            tapAndMaybeRepeat(mix(anywhere(), Director::shared().designSize().center(), 0.7f), 15, 70);
        } else if (roll < 690) {
            const Vec2 first = someButton();
            tapTogether(first, someButton());
        } else if (roll < 770) {
            const Vec2 from = anywhere(), to = anywhere();
            m_player.drag(from, to, below(20) / 60.0);
        } else if (roll < 785) {
            m_player.back();
        } else if (roll < 788) {
            m_player.background(m_game.followsWallClock() ? kAbsences[0] : any(kAbsences));
        } else {
            m_player.wait(below(120) / 60.0);
        }
    }

    void tapAndMaybeRepeat(Vec2 point, size_t percent, size_t mostRepeats) {
        m_player.tap(m_lastTap = point);
        m_repeats = chance(percent) ? 1 + below(mostRepeats) : 0;
    }

    void repeat() {
        --m_repeats;
        m_player.tap(m_lastTap);
    }

    /// Two fingers that land and lift in the same frames.
    void tapTogether(Vec2 first, Vec2 second) {
        for (const Phase phase : {Phase::Began, Phase::Ended}) {
            TouchDispatcher::shared().dispatch(phase, {{0, first}, {1, second}});
            m_player.step();
        }
    }

    Player& m_player;
    DesktopGame& m_game;
    std::mt19937 m_dice{random::next()};
    Vec2 m_lastTap;
    size_t m_repeats = 0;
};

} // namespace

void Player::monkey(long steps) {
    Monkey monkey(*this, m_game);
    for (long i = 0; i < steps; ++i) {
        // Now and then it does not wait for a scene change to end.
        if (i % 4 != 0)
            untilTouchable();
        monkey.act();
    }
}
