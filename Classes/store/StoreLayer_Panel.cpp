/*
 * Fills the item panel and carries out its one button. updateItemInfo records the selected id and
 * derives the button state from the bought list and the equipped id; onBuyEquip later acts on that
 * pair. Buying and equipping both save the player's data and finish in showAsEquipped, which
 * leaves the button without an action until another item is chosen.
 */
#include "Classes/state/DataManager.h"
#include "Classes/store/StoreLayer.h"
#include "Classes/widgets/StatusBar.h"
#include "engine/layout/Timelines.h"
#include "engine/render/FrameCache.h"
#include "framework/strutil.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"
#include "platform/SoundManager.h"
#include "platform/services/NxGameWebLog.h"

#include <cstdlib>

namespace {

// Up to five digits keep size 36; each further one takes off 4, so 1234567 has seven and gets (14
// - 7) * 4 = 28. The ten digits an int can reach still get 16. The absolute value keeps a minus
// sign out of the count.
float costFontSize(int cost) {
    const int digits = int(std::to_string(std::llabs(cost)).size());
    return digits <= 5 ? 36 : (14 - digits) * 4;
}

// Measures bytes, not characters: in UTF-8 a Korean syllable counts as three, so five of them make
// 15 bytes and already drop the size from 28 to 25.
float nameFontSize(const std::string& name) {
    const size_t bytes = name.size();
    return bytes <= 14 ? 28 : bytes <= 19 ? 25 : bytes <= 23 ? 20 : 18;
}

void writeAtSize(engine::Label* label, const std::string& text, float fontSize) {
    if (!label)
        return;
    label->setFontSize(fontSize);
    label->setText(text);
}

} // namespace

bool StoreLayer::isBought(const std::string& id) {
    return tree::containsText(DataManager::sharedManager()->getBoughtItems(), id);
}

void StoreLayer::updateItemInfo(int index) {
    const DataManager* data = DataManager::sharedManager();
    const std::string id = tree::textAt(data->getItemOrder(), index);
    const Item* item = data->getItemInfo(id);
    // Leaves before anything is changed, so an index without an item, or a tap during a cash
    // purchase, keeps the earlier selection and panel intact.
    if (isPurchasing() || !item)
        return;
    m_selectedItemId = id;

    writeAtSize(m_nameLabel, item->getName(), nameFontSize(item->getName()));
    writeAtSize(m_costLabel, std::to_string(item->getCost()), costFontSize(item->getCost()));
    nodes::write(m_dmgLabel, strutil::format("%s : %d", localized("attack_damamge"), item->getAttackDamage()));
    nodes::write(m_critChanceLabel,
                 strutil::format("%s : %d%%", localized("critical_chance"), item->getCriticalChance()));
    nodes::write(m_critDmgLabel,
                 strutil::format("%s : %d%%", localized("critical_damage"), item->getCriticalRatio()));
    const bool hasPicture = engine::FrameCache::shared().contains(item->getImagePath());
    nodes::show(m_itemImage, hasPicture);
    if (hasPicture)
        nodes::showFrame(m_itemImage, item->getImagePath());
    engine::Timelines::playOn(this, "select");
    moveSelectionFrame(index);

    // Ownership is tested first, so Equip is reached only for an item already bought.
    if (!isBought(id))
        m_buttonState = ButtonState::Buy;
    else
        m_buttonState = id == data->getCurrentEquippedItemID() ? ButtonState::Equipped : ButtonState::Equip;
    updateBtnImage();
}

void StoreLayer::updateBtnImage() {
    static constexpr const char* kFrames[] = {"equip_btn_equipped.png", "equip_btn_equip.png", "equip_btn_buy.png"};
    engine::FrameCache::shared().loadSheet("lytResources/localize001.plist");
    if (m_buyEquipBtn)
        m_buyEquipBtn->setFrameNamed(kFrames[int(m_buttonState)]);
}

// In the Equipped state neither branch applies and the press does nothing.
void StoreLayer::onBuyEquip() {
    const Item* item = DataManager::sharedManager()->getItemInfo(m_selectedItemId);
    if (isPurchasing() || !item)
        return;
    if (m_buttonState == ButtonState::Buy)
        buy(*item);
    else if (m_buttonState == ButtonState::Equip)
        equip();
}

void StoreLayer::buy(const Item& item) {
    DataManager* data = DataManager::sharedManager();
    // Read before buyItem, so the log below reports the gold held before the purchase.
    const int level = data->getUserLevel(), gold = data->getUserGold();
    // Both refusals come before any change to the data. When level and gold both fall short, the
    // player is told about the level.
    if (level < item.getRequiredLevel() || gold < item.getCost()) {
        showNotice(localized(level < item.getRequiredLevel() ? "not_enough_level" : "not_enough_gold"));
        return;
    }
    data->buyItem(m_selectedItemId);
    // A bought item is equipped at once, and the single save that follows covers both changes.
    data->equipItem(m_selectedItemId);
    data->saveUserData(true);
    SoundManager::sharedManager()->playFX(FX_BUY);
    if (m_statusBar)
        m_statusBar->updateGoldLabel();
    showNotice(localized("msg_purchased_item", item.getName()));
    NxGameWebLog::sharedInstance()->log("buy_item", "uid", item.getUid(), "user_gold", std::to_string(gold),
                                        "user_level", std::to_string(level));
    showAsEquipped();
}

void StoreLayer::equip() {
    DataManager* data = DataManager::sharedManager();
    data->equipItem(m_selectedItemId);
    data->saveUserData(false);
    SoundManager::sharedManager()->playFX(FX_EQUIP);
    showAsEquipped();
}

void StoreLayer::showAsEquipped() {
    m_buttonState = ButtonState::Equipped;
    updateBtnImage();
    engine::Timelines::playOn(this, "equip");
}
