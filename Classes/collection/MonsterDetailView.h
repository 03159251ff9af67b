#pragma once

#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/Effect.h"
#include "Classes/widgets/Popup.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "platform/services/NxGameBoard.h"
#include "platform/services/NxGameMsgBox.h"

class CollectionLayer;
class Monster;

/// One collected monster with its stats, to be fed, sold, made leader or evolved. It lives in a `CollectionLayer`.
class MonsterDetailView : public engine::Node,
                          public engine::LayoutBindable,
                          public NxGameMsgBoxHandler,
                          public DialogDelegate,
                          public NxGameBoardHandler {
public:
    static constexpr Popup kEvolution{.tag = 11111, .blockerTag = 1001};

    const std::string& getMonsterID() const { return m_monsterId; }
    /// A monster of the game data, to be set before the view enters the stage.
    void setMonsterID(const std::string& uid) { m_monsterId = uid; }

    void reload();
    void updateLables();
    /// To the previous and the next collected monster. Neither leaves a monster in the middle of its level-up.
    void swipeLeft() { showNeighbour(-1); }
    void swipeRight() { showNeighbour(+1); }
    /// The monster answers a tap with a hop and one of its voices.
    void poke();
    /// True when the evolution view took the key.
    bool backBtnClicked();

    void onNxGameMsgBoxResult(int tag, int button) override;
    void onDialogClicked(engine::Node* dialog, int tag) override;
    void onDialogClose(engine::Node* dialog) override;
    void onBoardViewClose() override;

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;

private:
    enum MessageBox : int { kBuyFoodBox = 998, kSellBox = 999 };

    CollectionLayer& collection() const;
    const Monster& monster() const;
    int level() const;
    bool isAtMaxLevel() const;
    void playTimeline(const char* name);
    void showNeighbour(int step);
    void showSurroundings();
    /// Off, a button is also half faded.
    static void offer(engine::MenuItem& button, bool on);

    // MonsterDetailView_Buttons.cpp
    void onSell();
    void sellCopy();
    void onLeader();
    void onBack();
    void onEvolution();
    void onBoard();

    // MonsterDetailView_Feeding.cpp
    void onFeed();
    void offerFood();
    void buyFood();
    void throwFood();
    void feedAnimationEnd(engine::Node* food) { food->detach(); }
    void monsterLevelup();
    void monsterShake();
    /// Counted from 1; null beyond the last.
    engine::Sprite* heart(int number) const;
    void showHearts(int filled);
    void resetHeartImage() { showHearts(0); }
    void updateFoodLabel();
    void enableButtons() { m_buttonsEnabled = true; }
    void disableButtons() { m_buttonsEnabled = false; }

    engine::Ref<engine::Label> m_mentionLabel, m_levelLabel, m_nameLabel, m_weightLabel, m_heightLabel, m_hpLabel,
        m_mpLabel, m_atkLabel, m_defLabel, m_foodLabel, m_reqFoodLabel;
    engine::Ref<engine::Sprite> m_monsterImg, m_habitat, m_badge;
    engine::Ref<engine::Node> m_hearts, m_crown, m_evolvedSeal;
    engine::Ref<engine::MenuItem> m_sellBtn, m_feedBtn, m_leaderBtn, m_backBtn, m_evolutionBtn;

    engine::Ref<Effect> m_feedEffect;
    /// False while a level-up plays.
    bool m_buttonsEnabled = true;
    /// The collected monsters in album order.
    std::vector<std::string> m_swipeList;
    std::string m_monsterId;
};
