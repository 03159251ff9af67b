#pragma once

#include "engine/layout/Bindings.h"
#include "engine/text/Label.h"

/// Plays an evolution that is already in the player's record. Its button hands back to the collection.
class EvolutionResultView : public engine::Node, public engine::LayoutBindable {
public:
    void setMonsterID(const std::string& currentId, const std::string& evolvedId);

    void bindLayout(engine::Bindings& b) override;
    void onTransitionFinished() override;
    void onExitStage() override;

private:
    void showPicture(int tag, const std::string& uid);
    void onClose();

    engine::Ref<engine::Label> m_mentionLabel, m_nameLabel;
    std::string m_currentId, m_evolvedId;
};
