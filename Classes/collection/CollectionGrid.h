#pragma once

#include "engine/widgets/MenuItem.h"

#include <optional>

class CollectionCell;
class Monster;

/// The album's scrolling content: for each stage a header over its monsters' cards, four to a row, stage 1 at the
/// top. It draws only the cards in sight, and those sheet by sheet.
class CollectionGrid : public engine::Node {
public:
    /// The monsters of a stage in album order, less any that the game data does not describe.
    static std::vector<const Monster*> monstersOf(const std::string& stageKey);
    /// Those of all stages.
    static std::vector<const Monster*> allMonsters();

    explicit CollectionGrid(engine::Selector onMonsterTap) : m_onMonsterTap(std::move(onMonsterTap)) {}
    bool init() override;

    /// The top left corner of a monster's card.
    std::optional<engine::Vec2> cornerOf(const std::string& uid) const;
    /// Brings a monster's card and its stage's count up to date.
    void refresh(const std::string& uid);
    /// Nothing when the grid was built without a leader.
    void moveLeaderFrame(const std::string& uid);

    void visit(engine::Renderer& renderer) override;

private:
    /// Each builds upward from `bottom`. The first returns the top of the cards.
    float addCards(const std::string& stageKey, float bottom);
    void addHeader(const std::string& stageKey, float bottom);
    void addCard(const Monster& monster, engine::Vec2 corner);
    void updateStageCount(const std::string& stageKey);
    CollectionCell* cellOf(const std::string& uid) const;

    engine::Selector m_onMonsterTap;
    std::vector<CollectionCell*> m_cells;
};
