#pragma once

#include "Classes/store/CashLayer.h"

#include <optional>

class CollectionGrid;
class MonsterDetailView;

/// The monster album. A tap on a card opens the detail view in the album's place; the dungeon menu and the purchase
/// dialogs open over either.
class CollectionLayer : public CashLayer, public engine::LayoutBindable {
public:
    CollectionLayer();
    ~CollectionLayer() override;

    /// The running layer when it is a collection, else null.
    static CollectionLayer* running() { return dynamic_cast<CollectionLayer*>(getRunningLayer()); }

    /// Replaces an open detail view. Nothing for a monster that the game data lacks.
    void showDetailView(const std::string& uid);
    void onDetailViewClose();
    void leaderChanged(const std::string& uid);
    /// The monster in the detail view has gained a level.
    void monsterLevelup();
    /// The number of copies has changed, and with it the player's gold.
    void updateCountLabel(const std::string& uid);
    void updateStatusBar();
    void hideStatusBar();
    void onEvolutionComplete(const std::string& uid, bool firstCopy);

    void switchToDungeon(int index);
    void closeDungeonList();
    /// Buys what that button of a gold dialog stands for.
    void purchaseGoldPack(int buttonTag);

    // CollectionLayer_SellTutorial.cpp: an arrow leads to the first spare copy, then to the sell button.
    void setSellArrowVisible(bool visible);
    void finishSellTutorial();

    void onBackBtnClicked() override;
    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;
    void touchesBegan(const engine::Touches& touches) override;
    void touchesEnded(const engine::Touches& touches) override;

protected:
    void deliver(const std::string& key) override;

private:
    void catchUpOnFeedings();
    void addAlbum();
    void removeDetailView();
    void onMonsterBtn(engine::Node* item);
    void onShop();
    void onDungeon();

    void addSellArrow();
    void pointAtSellButton(const std::string& uid);
    void returnSellArrow();

    /// Everything that the detail view covers.
    engine::Ref<engine::Node> m_album;
    engine::Ref<CollectionGrid> m_grid;
    engine::Ref<MonsterDetailView> m_detailView;
    /// Of a touch that began over the detail view.
    std::optional<engine::Vec2> m_touchStart;
    engine::Ref<engine::Node> m_sellArrow;
    /// Where the arrow stands in the grid.
    engine::Vec2 m_arrowPlace;
};
