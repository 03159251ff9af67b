// Random play, for finding crashes and dead ends.
#include "host/desktop/Player.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "platform/PlatformHelper.h"

#include <random>

using namespace engine;

namespace {
bool asksToLeave(const HostDialog& dialog) {
    return dialog.message == PlatformHelper::sharedHelper()->getLocalizedString("msg_exit");
}
} // namespace

void Player::monkey(long steps) {
    std::mt19937 dice(random::next());
    const auto below = [&](size_t limit) { return dice() % limit; };
    const auto anywhere = [&] {
        const Size window = Director::shared().designSize();
        return Vec2{float(below(window.width)), float(below(window.height))};
    };

    for (long i = 0; i < steps; ++i) {
        untilTouchable();
        const size_t roll = below(100);
        if (const DialogBox* box = m_game.dialogs().top(); box && (roll < 90 || asksToLeave(box->dialog()))) {
            const size_t count = box->dialog().buttons.size();
            answer(asksToLeave(box->dialog()) ? count - 1 : below(count));
        } else if (textinput::focused() && roll < 50) {
            static const char* const kTexts[] = {"hello", "Mango", "안녕 🥚", "%s%n", "/help", ""};
            type(kTexts[below(std::size(kTexts))]);
        } else if (const auto items = buttons(); roll < 35 && !items.empty()) {
            // Leaning to the topmost, which are those that a popup has not covered.
            const MenuItem* item = items[below(1 + below(items.size()))];
            tap(item->toWorld(item->size().center()));
        } else if (roll < 55) {
            tap(anywhere());
        } else if (roll < 75) {
            tap(mix(anywhere(), Director::shared().designSize().center(), 0.7f)); // where eggs and enemies stand
        } else if (roll < 85) {
            const Vec2 from = anywhere(), to = anywhere();
            drag(from, to, below(20) / 60.0);
        } else if (roll < 87) {
            back();
        } else {
            wait(below(90) / 60.0);
        }
    }
}
