#pragma once

#include "engine/layout/Bindings.h"

class MenuDelegate {
public:
    virtual ~MenuDelegate() = default;
    virtual void onMenuItemBtn(int tag) = 0;
};

/// The egg screen's menu. It only reports its buttons; the delegate acts, and removes it.
class Menu : public engine::Node, public engine::LayoutBindable {
public:
    /// The tags of its buttons.
    enum Choice { kCollection = 1, kStore, kHub, kSettings, kClose };

    void setDelegate(MenuDelegate* delegate) { m_delegate = delegate; }
    void onMenuBtn(engine::Node* sender) {
        if (m_delegate)
            m_delegate->onMenuItemBtn(sender->tag());
    }

    void bindLayout(engine::Bindings& b) override { b.selector("onMenuBtn", this, &Menu::onMenuBtn); }

private:
    MenuDelegate* m_delegate = nullptr;
};
