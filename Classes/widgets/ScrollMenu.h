#pragma once

#include "engine/widgets/Menu.h"

/// A menu for scrolling content: it shares its touches with the view beneath, and a drag is no tap.
class ScrollMenu : public engine::Menu {
public:
    using Items = std::vector<engine::MenuItem*>;

    ScrollMenu();

    template <class... Item>
    static ScrollMenu* create(Item... items) {
        return createWithArray({items...});
    }
    static ScrollMenu* createWithItems(engine::MenuItem* first, Items others);
    /// A null ends the items early.
    static ScrollMenu* createWithArray(const Items& items);

    bool touchBegan(engine::Touch& touch) override;
    void touchEnded(engine::Touch& touch) override;

private:
    engine::Vec2 m_touchStart;
};
