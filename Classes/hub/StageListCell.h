#pragma once

#include "engine/layout/Bindings.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

/// A row for a list of stages: its number, its best time and its monsters. No screen shows such a list at present.
class StageListCell : public engine::Node, public engine::LayoutBindable {
public:
    void setIndex(int stage, int step);
    void setClearTime(const std::string& time);
    void setEnabled(bool enabled);
    /// `head` is the name of a picture such as "m3_i.png", whose monster leads the row.
    void setMonsters(const std::vector<std::string>& uids, bool withHead, const std::string& head);

    void bindLayout(engine::Bindings& b) override;

private:
    engine::Sprite* addPicture(const std::string& frameName, engine::Vec2 position);

    engine::Ref<engine::Label> mTimeLabel, mStageLabel, mRecordTitle;
    engine::Ref<engine::Sprite> mDisabledImg, mLockImg;
};
