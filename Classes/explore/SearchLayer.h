#pragma once

#include "Classes/app/BaseLayer.h"
#include "Classes/app/Screens.h"
#include "Classes/explore/QuestAcceptNode.h"
#include "Classes/explore/QuestRewardNode.h"
#include "Classes/widgets/Dialog.h"
#include "platform/AdmobManager.h"
#include "platform/services/NxGameMsgBox.h"

class QuestList;

/// The exploration screen: each walk into the selected stage or dungeon costs stamina and finds one thing.
class SearchLayer : public BaseLayer,
                    public engine::LayoutBindable,
                    public DialogDelegate,
                    public AdmobDelegate,
                    public NxGameMsgBoxHandler,
                    public QuestRewardDelegate,
                    public QuestAcceptDelegate {
public:
    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onTransitionFinished() override;
    void onExitStage() override;

    void onBack();
    void onBackBtnClicked() override;
    void onNxGameMsgBoxResult(int tag, int button) override;
    void onDialogClicked(engine::Node* dialog, int tag) override;
    void onDialogClose(engine::Node* dialog) override;
    void switchToGame();
    void switchToDungeon();
    void enableTouch() { m_acceptsInput = true; }
    void removeNode(engine::Node* node);

    // ---- Walk
    void onSearch();
    void walkEnded(engine::Node* walk);

    // ---- Finds
    void showLevelupEffect();

    // ---- Quests
    /// Adds that quest's entry; the empty id builds the whole list.
    void addNewQuestList(const std::string& id);
    void removeRewardedQuestList(const std::string& id);
    void updateQuestProgress();
    void showQuestAccept(const std::string& id);
    void showQuestReward(const std::string& id);
    void checkExistRewardableQuest();
    void onAccept(std::string id) override;
    void onCancel(std::string id) override;
    void onReward(std::string id) override;
    void touchesBegan(const engine::Touches& touches) override;

private:
    enum Box { kBuyStaminaBox = 10000, kLeaveDungeonBox, kClosedBox, kReviewBox };
    enum ZOrder { kArrowZ = 5, kSceneryZ = 10, kStatusBarZ = 15, kPopupZ = 100 };
    static constexpr int kTutorialArrowTag = 2005;
    static constexpr engine::Vec2 kCentre{320, 480};
    static constexpr const char* kAdPlacement = "interstitial";
    static constexpr const char* kReviewDefault = "go_review";

    static std::string backgroundFile();
    static std::string stageKey();
    void showPendingPrompt();
    void leaveFor(screens::Factory screen, screens::Transition transition);
    /// Reads a layout and adds it; null when it cannot be read.
    engine::Node* addLayout(const std::string& file, engine::Vec2 place, int z = kSceneryZ);
    void after(float seconds, std::function<void()> step) { timers().once("", seconds, std::move(step)); }
    void refreshStatus(std::initializer_list<void (StatusBar::*)()> updates);

    // ---- Walk
    /// These two tell the player why not.
    bool checkOpeningHours();
    bool checkStamina();
    void buyStamina();
    bool isAdBreakDue() const;
    void startWalk();

    // ---- Finds
    void findAd(engine::Node* walk);
    void findEgg();
    void findEnemy();
    void findFood();
    void findExpAndGold();
    void showFind(const std::string& text, const char* effect, bool levelUp);
    void findQuestItem();

    // ---- Quests
    QuestList* addEntry(const std::string& id, size_t slot);
    /// The entries of that quest, or all.
    std::vector<QuestList*> entries(const std::string& id = {}) const;
    void removeEndedEntries();
    void showButtons(bool shown);
    /// Gives the screen back to the player after a popup.
    void resume();

    engine::Ref<engine::Sprite> m_bgImage;
    engine::Ref<engine::MenuItem> m_searchBtn, m_backBtn;
    engine::Ref<engine::TextNode> m_costLabel;
    /// Completed quests whose reward is still to be taken.
    std::vector<std::string> m_rewardQueue;
    /// The quests of the list, top to bottom.
    std::vector<std::string> m_shownQuests;
    /// Whether the search and back buttons are heeded.
    bool m_acceptsInput = true;
    bool m_adFound = false;
    /// The food and experience finds of this visit, which time the advertisement breaks.
    int m_findCount = 0;
};
