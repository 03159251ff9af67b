/*
 * Declares the store screen, whose methods are spread over three sources: life cycle, panel and
 * shelves. Touches and arrows lead to turnPage or updateItemInfo, and the latter sets the selected
 * id and button state on which onBuyEquip acts.
 */
#pragma once

#include "Classes/store/CashLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

class Item;

/// The equipment store: pages of weapons, and a panel in which the chosen one is bought or equipped.
class StoreLayer : public CashLayer, public engine::LayoutBindable {
public:
    StoreLayer();

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;
    void onBackBtnClicked() override;
    void touchesBegan(const engine::Touches& touches) override;
    void touchesEnded(const engine::Touches& touches) override;

private:
    // The order is fixed: updateBtnImage uses the value as an index into its frame names.
    enum class ButtonState { Equipped, Equip, Buy };

    // StoreLayer.cpp
    void onGold();
    void deliver(const std::string& key) override;
    void updateGoldLabel();

    // StoreLayer_Panel.cpp
    static bool isBought(const std::string& id);
    void updateItemInfo(int index);
    void updateBtnImage();
    void onBuyEquip();
    void buy(const Item& item);
    void equip();
    void showAsEquipped();

    // StoreLayer_Shelves.cpp
    void buildShelves();
    void addCell(int index, const Item& item);
    /// The top left corner of an item's cell, in the page container.
    engine::Vec2 cellCorner(int index) const;
    void moveSelectionFrame(int index);
    // Counted from zero, like m_page.
    static int lastPage();
    void onLeft() { turnPage(-1); }
    void onRight() { turnPage(1); }
    void turnPage(int step);
    void scrollEnded();
    void blinkArrows();

    engine::Ref<engine::Label> m_nameLabel, m_costLabel, m_dmgLabel, m_critChanceLabel, m_critDmgLabel, m_pageLabel;
    engine::Ref<engine::Button> m_buyEquipBtn;
    engine::Ref<engine::Sprite> m_leftArrow, m_rightArrow, m_itemImage;

    // Changes as soon as a turn starts, not when the scroll ends.
    int m_page = 0;
    ButtonState m_buttonState = ButtonState::Equipped;
    // Set by turnPage and cleared by scrollEnded; no other turn starts in between.
    bool m_pageMoving = false;
    // What the buy button acts on. It changes only when updateItemInfo finds an item.
    std::string m_selectedItemId;
    // Holds the cells of all pages side by side, one window width apart, and is moved as a whole
    // to turn a page.
    engine::Ref<engine::Node> m_pages;
    engine::Vec2 m_touchStart;
};
