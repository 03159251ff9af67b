#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// Takes the touches for the items that are its direct children, at one priority (-128 at first), and swallows
/// those that it claims. It ignores items where they are clipped, and all of them while an ancestor scrolls.
class Menu : public Layer {
public:
    Menu();

    /// The topmost item that a finger at this world point would press, or null.
    MenuItem* itemAt(Vec2 point);
    void cancelTouch() { m_press.cancel(); }

    void setTouchEnabled(bool enabled) override;
    bool touchBegan(Touch& touch) override;
    void touchMoved(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;
    void onExitStage() override;

private:
    Press m_press{*this};
};

/// Gives every menu and every item outside a menu below `root` this touch priority.
void setButtonPriority(Node& root, int priority);
/// Ends, without effect, any press below `root`.
void cancelButtonTouches(Node& root);
/// The shown, enabled items at or below `root` with that selector, the topmost first.
std::vector<MenuItem*> findButtons(Node& root, const std::string& selector);

} // namespace engine
