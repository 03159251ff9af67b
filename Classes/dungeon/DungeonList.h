#pragma once

#include "engine/layout/Bindings.h"

/// A layout's node whose close button reports to a listener.
class DungeonList : public engine::Node, public engine::LayoutBindable {
public:
    class CloseListener {
    public:
        virtual ~CloseListener() = default;
        virtual void onDungeonListClosed() = 0;
    };

    /// Not owned; may be null.
    void setCloseListener(CloseListener* listener) { m_listener = listener; }

    void onClose() {
        if (m_listener)
            m_listener->onDungeonListClosed();
    }

    void bindLayout(engine::Bindings& b) override { b.selector("onClose", this, &DungeonList::onClose); }

private:
    CloseListener* m_listener = nullptr;
};
