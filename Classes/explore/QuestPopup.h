#pragma once

#include "Classes/explore/QuestNode.h"
#include "engine/render/Sprite.h"

/// A quest's monster speaking to the player. After the timeline "appear" its words are typed out; then "out" brings
/// in the buttons, which work once that has ended.
class QuestPopup : public QuestNode {
public:
    void setQuestID(std::string id) override;
    /// Shows the rest of the text at once.
    void skip();

    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;
    void completedAnimationSequenceNamed(const std::string& name) override;

protected:
    virtual std::string speech() const = 0;
    /// Those that the layout lacks are null.
    virtual std::vector<engine::MenuItem*> buttons() const = 0;
    virtual void onTextComplete();

private:
    void tick();
    void setButtons(bool visible, bool enabled);

    engine::Ref<engine::Sprite> m_monsterImage;
    std::string m_text;
    /// The characters that the next tick shows.
    size_t m_shownCount = 1;
    bool m_complete = false;
};
