#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The music tracks.
enum BG : int { BG_NONE = -1, BG_NIGHT, BG_EXPLORE, BG_NORMAL, BG_RARE, BG_COUNT };

/// The sound effects.
enum FX : int {
    FX_BOW,
    FX_SWORD,
    FX_MACE,
    FX_BOW_LOW,
    FX_SWORD_LOW,
    FX_MACE_LOW,
    FX_CRITICAL_200,
    FX_LEVELUP,
    FX_MONSTERFOUND,
    FX_MONSTERFOUND_EN,
    FX_MONSTER_CAPTURE,
    FX_MONSTER_FEED,
    FX_MONSTER_LEVELUP,
    FX_RAREMONSTER,
    FX_RAREMONSTER_EN,
    FX_COIN,
    FX_FOOTSTEP,
    FX_DAGGER,
    FX_BUY,
    FX_EQUIP,
    FX_CRACK_RARE,
    FX_HEARTBEAT,
    FX_WARNING,
    FX_DUNGEON_CLEAR,
    FX_DUNGEON_ENEMY_ATTACK,
    FX_DUNGEON_GAMEOVER,
    FX_DUNGEON_REWARD_GOLD,
    FX_DUNGEON_SKILL_CASTING_USER,
    FX_DUNGEON_SKILL_DAMAGE_USER,
    FX_DUNGEON_SKILL_CASTING_ENEMY,
    FX_DUNGEON_SKILL_DAMAGE_ENEMY,
    FX_DUNGEON_POTION,
    FX_DUNGEON_ENEMY,
    FX_FEVER,
    FX_COIN_FEVER2,
    FX_ADFOUND,
    FX_ADFOUND_EN,
    FX_MONSTER1,
    FX_MONSTER2,
    FX_MONSTER3,
    FX_MONSTER4,
    FX_SHUFFLE,
    FX_CARD_NORMAL,
    FX_CARD_RARE,
    FX_CARD_BAD,
    FX_TEXT_TICK,
    FX_INTRO,
    FX_EVOLUTION,
    FX_COUNT
};

/// Plays the game's music and effects, and applies the player's two mute settings.
class SoundManager {
public:
    /// The user defaults that mute the music and the effects.
    static constexpr const char* kMuteMusicKey = "mute_bg";
    static constexpr const char* kMuteEffectsKey = "mute_fx";

    static SoundManager* sharedManager();
    virtual ~SoundManager() = default;

    /// Reads the two mute settings again and sets the volumes by them.
    void toggleMute();
    /// Empty for a value that has no file.
    static std::string getBGFileName(BG track);
    static std::string getFXFileName(FX effect);
    void prepareAllSound();

    /// Does nothing for the track that was started last, even when that has been stopped since.
    void playBG(BG track, bool loop);
    void stopBG();
    void pauseBG();
    void resumeBG();

    void playFX(FX effect, bool loop = false);
    // These act on the effect's latest play.
    void stopFX(FX effect);
    void pauseFX(FX effect);
    void resumeFX(FX effect);

    void stopAllSound();

private:
    SoundManager();
    uint32_t lastPlay(FX effect) const;

    std::array<uint32_t, FX_COUNT> m_lastEffectIds{};
    BG m_currentMusic = BG_NONE;
};
