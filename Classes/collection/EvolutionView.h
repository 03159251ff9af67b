#pragma once

#include "Classes/store/CashItems.h"
#include "engine/layout/Bindings.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "platform/services/NxGameMsgBox.h"

#include <array>

class Monster;

/// The dialog over the detail view that sets what an evolution costs against what the player has, and evolves.
class EvolutionView : public engine::Node, public engine::LayoutBindable, public NxGameMsgBoxHandler {
public:
    virtual std::string getMonsterID() const { return m_monsterId; }
    /// A monster of the game data, to be set before the view enters the stage.
    virtual void setMonsterID(const std::string& uid) { m_monsterId = uid; }
    /// Once it is, only the result popup's button leads on.
    bool isEvolving() const { return m_evolving; }

    void initView();
    void updateLabelsAndState();
    void onClose();

    void onNxGameMsgBoxResult(int tag, int button) override;
    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void onExitStage() override;

private:
    enum Shortage : uint32_t { kStonesShort = 1, kGoldShort = 2, kCopiesShort = 4 };

    const Monster& monster() const;
    engine::Label& priceLabel();
    /// Colours the label, and notes the shortage, by whether `held` is enough.
    void compare(engine::Label& label, int held, int needed, Shortage shortage);
    void centreStones();
    void offerPurchase(int box, const char* messageKey);
    void onEvolution();
    void onElemental();
    void evolve();
    void showResult();

    engine::Ref<engine::Sprite> m_currImage, m_evolvedImage;
    engine::Ref<engine::Label> m_labelMonsterCount;
    std::array<engine::Ref<engine::Label>, cashItems::kStoneTiers> m_labelTiers;
    engine::Ref<engine::Node> m_stoneRow;
    engine::Ref<engine::MenuItem> m_evolutionBtn;

    std::string m_monsterId;
    /// The `Shortage` bits.
    uint32_t m_state = 0;
    bool m_evolving = false;
};
