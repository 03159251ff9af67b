/*
 * Fills a stage row with its number, its best time and a line of monster pictures. The pictures
 * share one tag, so setMonsters can clear its earlier ones and be called again on the same cell.
 * The cover and lock images stay above them and are switched by setEnabled.
 */
#include "Classes/hub/StageListCell.h"

#include "Classes/state/DataManager.h"
#include "engine/render/FrameCache.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr int kStagePictureTag = 999;
constexpr int kCoverZ = 5;
// Pictures stand 62 apart from x = -190, with the pin 35 above the row's centre line.
constexpr float kFirstX = -190, kSpacing = 62, kMonsterY = 2, kPinY = 35;
// About 30 percent of the full 255, for monsters not collected yet.
constexpr uint8_t kUncollectedOpacity = 76;

} // namespace

void StageListCell::bindLayout(engine::Bindings& b) {
    b.member("mTimeLabel", mTimeLabel);
    b.member("mStageLabel", mStageLabel);
    b.member("mRecordTitle", mRecordTitle);
    b.member("mDisabledImg", mDisabledImg);
    b.member("mLockImg", mLockImg);
}

void StageListCell::setIndex(int stage, int step) {
    nodes::write(mStageLabel, strutil::format("%d-%d", stage, step));
}

void StageListCell::setClearTime(const std::string& time) {
    nodes::write(mRecordTitle, localized("my_record"));
    nodes::write(mTimeLabel, time);
}

void StageListCell::setEnabled(bool enabled) {
    nodes::show(mDisabledImg, !enabled);
    nodes::show(mLockImg, !enabled);
}

void StageListCell::setMonsters(const std::vector<std::string>& uids, bool withHead, const std::string& head) {
    engine::FrameCache::shared().loadSheet("lytResources/stage_list.plist");
    Utils::removeAllChildWithTag(kStagePictureTag, this);
    // The pictures are added at z 0, so the cover and the lock have to be raised to hide them on a
    // disabled row.
    for (engine::Sprite* cover : {mDisabledImg.get(), mLockImg.get()})
        if (cover)
            cover->setZOrder(kCoverZ);

    // The part from the last underscore on is replaced: "m3_i.png" becomes "m3_m.png".
    if (withHead && !head.empty())
        addPicture(head.substr(0, head.rfind('_')) + "_m.png", {kFirstX, 0});
    // With a head the monsters start one place further right, at -128, then -66; this holds even
    // when the head's name is empty.
    float x = withHead ? kFirstX + kSpacing : kFirstX;
    for (const std::string& uid : uids) {
        // Frame, monster and pin share one z, so they are added from back to front.
        addPicture("stage_m_frame.png", {x, 0});
        engine::Sprite* monster = addPicture(uid + "_m.png", {x, kMonsterY});
        if (monster && !DataManager::sharedManager()->didCollectMonster(uid))
            monster->setOpacity(kUncollectedOpacity);
        addPicture("stage_pin.png", {x, kPinY});
        x += kSpacing;
    }
}

engine::Sprite* StageListCell::addPicture(const std::string& frameName, engine::Vec2 position) {
    engine::Sprite* sprite = engine::Sprite::fromFrame(frameName);
    if (sprite)
        sprite->setPosition(position);
    // The tag is what lets the next setMonsters find and remove this picture.
    add(sprite, 0, kStagePictureTag);
    return sprite;
}
