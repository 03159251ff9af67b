#pragma once

#include "Classes/app/BaseLayer.h"
#include "Classes/hub/AchievementList.h"
#include "Classes/hub/Map.h"
#include "Classes/hub/RewardLayer.h"
#include "Classes/state/StateObserver.h"
#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/Spinner.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "framework/KeloTableViewDelegate.h"
#include "platform/FBDelegate.h"
#include "platform/PlayerAPIDelegate.h"
#include "platform/services/NxGameCoupon.h"
#include "platform/services/NxGameMsgBox.h"

/// The hub: the stage map, the buttons that lead everywhere else, and the services that hand out rewards. Each
/// section below is one MapLayer_<Topic>.cpp.
class MapLayer : public BaseLayer,
                 public engine::LayoutBindable,
                 public KeloTableViewDataSource,
                 public KeloTableViewDelegate,
                 public KeloScrollViewScrollFinishedListener,
                 public NxGameMsgBoxHandler,
                 public DialogDelegate,
                 public FBDelegate,
                 public PlayerAPIDelegate,
                 public MapDelegate,
                 public NxGameCouponHandler,
                 public AchievementListDelegate,
                 public StateObserver {
public:
    ~MapLayer() override;

    /// The hub that is shown; while there is none, a bare one on which nothing has any effect.
    static MapLayer* sharedLayer();

    /// Puts the number of invitations left into the badge.
    void updateInviteCount();
    void setStatusBarHidden(bool hidden);
    void updateStatusBar();
    /// The hub is busy for as long as the spinner is up.
    void showSpinner();
    void hideSpinner();

    bool init() override;
    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onTransitionFinished() override;
    void onExitStage() override;
    void onBackBtnClicked() override;
    void onDialogClicked(engine::Node* dialog, int /*tag*/) override { onDialogClose(dialog); }
    void onDialogClose(engine::Node* dialog) override;
    void onNxGameMsgBoxResult(int box, int button) override;
    void onInviteCountChanged() override { updateInviteCount(); }

    // ---- Stages
    void onStageBtn(int stage) override;
    void switchToDungeon(int dungeon);
    void scrollViewDidScroll(KeloScrollView* view) override { setMapScrolling(view, true); }
    void onScrollViewXScrollFinished(KeloScrollView* view) override { setMapScrolling(view, false); }
    void onScrollViewYScrollFinished(KeloScrollView* view) override { setMapScrolling(view, false); }

    // ---- Achievements
    /// Puts the number of rewards that wait into the badge.
    void checkCompletedAchievement();
    void showAchievementShareRewardAlert();
    engine::Size cellSizeForTable(KeloTableView* table) override;
    engine::TableCell* tableCellAtIndex(KeloTableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(KeloTableView* table) override;
    void tableCellTouched(KeloTableView* table, engine::TableCell* cell) override;
    void onAchievementListClose() override;
    void fbPostWallCompleted(bool ok) override;

    // ---- Account
    void fbLoginCallback(bool ok, const std::string& message) override;
    void fbLogoutCallback(bool ok) override;
    void fbUserDetailCallback(bool ok, FacebookUser user) override;
    void facebookConnected() override;
    void mergeServerDataCompleted() override;
    void getMetaDataFinished(bool ok) override;

    // ---- Gifts
    void onCouponRegister(bool ok, const char* code) override;

    // ---- Events
    /// Opens the cards of the first event that can be played.
    void checkEventRewardAvailable();
    /// Claims the event whose card has been tapped.
    void applyPushReward(int eventId);
    void eventApplyCallback(bool ok, int eventId, int) override;
    /// The cards call this as they leave the stage.
    void forgetRewardLayer();

private:
    enum Box { kNoticeBox = 0, kResumeEggBox = 1, kExitBox = 2, kLogoutBox = 1016 };
    enum ZOrder { kBadgeZ = 5, kButtonZ = 10, kArrowZ = 10, kSpinnerZ = 10, kStatusBarZ = 15 };
    /// Of the touch blocker under a panel or dialog.
    static constexpr int kBlockerTag = 1002;

    void raiseButtons();
    void enableMenus(bool enabled);
    void showTutorialArrow();
    bool isFree() const { return m_idle && !m_panelOpen; }
    /// A panel takes the chat bar's place.
    void setPanelOpen(bool open);
    /// A box with "ok" and "cancel", and one with "ok" alone that reports to nobody.
    void ask(Box box, const std::string& text);
    static void tell(const std::string& text);
    void onCollection();
    void onEquip();
    void onGameCenter();
    void onOtherApp();

    void setUpMap();
    void setMapScrolling(const KeloScrollView* view, bool scrolling);
    /// False when there is no unfinished egg to deal with.
    bool resumeSavedEgg(int stage);
    void onZombieRoad();
    void onDungeon();
    /// These two are false when their panel was not open.
    bool closeDungeonMenu();
    bool closeAchievements();
    void onAchievement();

    void resumeAccountLink();
    void onFacebook();
    void showAccountLinked(bool linked);

    void onCouponBtn();
    void giveElementalGift();

    /// False when no event waits that can be played.
    bool openRewardLayer();

    static inline MapLayer* s_shared = nullptr;

    bool m_idle = true, m_panelOpen = false;
    std::string m_lastRewardedAchievement;
    std::vector<std::string> m_dungeons, m_achievements;
    engine::Ref<engine::Menu> m_menuView;
    engine::Ref<engine::Button> m_btnFacebook;
    engine::Ref<engine::Sprite> m_badgeImage;
    engine::Ref<engine::Label> m_badgeLabel;
    engine::Ref<Spinner> m_spinner;
    engine::Ref<Map> m_map;
    engine::Ref<RewardLayer> m_rewardLayer;
};
