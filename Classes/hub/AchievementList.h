#pragma once

#include "engine/layout/Bindings.h"

class AchievementListDelegate {
public:
    virtual ~AchievementListDelegate() = default;
    virtual void onAchievementListClose() = 0;
};

/// The frame of the achievement panel, with the player's points. The hub adds the table of rows.
class AchievementList : public engine::Node, public engine::LayoutBindable {
public:
    void setDelegate(AchievementListDelegate* delegate) { m_delegate = delegate; }
    /// Tells the delegate, then removes the panel.
    void close();
    void updatePoint();

    void bindLayout(engine::Bindings& b) override { b.selector("onClose", this, &AchievementList::close); }
    void onEnterStage() override;

private:
    AchievementListDelegate* m_delegate = nullptr;
};
