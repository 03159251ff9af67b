#pragma once

#include "Classes/app/BaseLayer.h"
#include "Classes/app/Screens.h"
#include "Classes/state/DataManager.h"
#include "tests/support/ShippedGameFixture.h"

#include <deque>
#include <gmock/gmock.h>

/// The real dungeon screens over the shipped game, in its first dungeon, with round numbers and no chance left:
/// the player's one monster has 100 hit points and 10 attack, the weapon adds 2, and the enemies have 1000 hit
/// points and strike for 30 every 4 s. Any warning in the log fails the test.
class DungeonFixture : public ShippedGameFixture {
protected:
    using Fields = std::vector<std::pair<const char*, int>>;

    DungeonFixture();

    /// Edits a row of the game data.
    void set(const char* table, const std::string& uid, const Fields& fields);
    void collect(const std::string& uid, int level = 1);
    /// Dictates the next random numbers; all later ones are 50.
    void willRoll(std::deque<uint32_t> numbers) { m_rolls = std::move(numbers); }

    void openScreen(screens::Factory screen);
    /// Returns 1.1 s into the battle, when taps count.
    void fight(int phase = 0);
    /// That many fingers come down in one event, and stay.
    void fingersDown(int count, int firstId = 0);

    engine::Node* layer() const { return BaseLayer::getRunningLayer(); }
    /// Whether a visible label holds exactly this text.
    bool shows(const std::string& text) const;
    /// How often a sound has been played whose file name contains the word.
    int heard(const std::string& word) const;

    static constexpr engine::Vec2 kOnEnemy{320, 500};

private:
    std::deque<uint32_t> m_rolls;
    std::vector<std::string> m_sounds;
};
