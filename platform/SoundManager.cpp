/*
 * Maps the music and effect enums to sound files and plays them through the engine's audio
 * functions. The enum value is the index into a file table, and values outside the table are
 * turned away before they reach it. Muting works through the two volumes, which are set from the
 * user defaults on creation and again on each `toggleMute`. The manager remembers the track
 * started last and, for each effect, the id of its latest play, which is what stop, pause and
 * resume work on.
 */
#include "platform/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/UserDefaults.h"

namespace audio = engine::audio;

namespace {

constexpr float kMusicVolume = 0.7f;
constexpr float kEffectsVolume = 1;
constexpr const char* kFolder = "sound/";

// In the order of `BG`, starting from `BG_NIGHT` at 0; `BG_NONE` is -1 and has no entry.
constexpr const char* kMusicFiles[] = {"bgm_night.mp3", "bgm_explore.mp3", "bgm_normal.mp3", "bgm_rare.mp3"};
static_assert(std::size(kMusicFiles) == BG_COUNT);

// In the order of `FX`: `FX_COIN` is 15 and picks "effect_coin.mp3", the sixteenth entry.
constexpr const char* kEffectFiles[] = {
    "effect_bow.mp3",
    "effect_sword.mp3",
    "effect_mace.mp3",
    "effect_bow_low.mp3",
    "effect_sword_low.mp3",
    "effect_mace_low.mp3",
    "effect_critical_200.mp3",
    "effect_levelup.mp3",
    "effect_monsterfound.mp3",
    "effect_monsterfound_en.mp3",
    "effect_monster_capture.mp3",
    "effect_monster_feed.mp3",
    "effect_monster_levelup.mp3",
    "effect_raremonster.mp3",
    "effect_raremonster_en.mp3",
    "effect_coin.mp3",
    "effect_footstep.mp3",
    "effect_dagger.mp3",
    "effect_buy.mp3",
    "effect_equip.mp3",
    "effect_crack_rare.mp3",
    "effect_heartbeat.mp3",
    "effect_warning.mp3",
    "effect_dungeon_clear.mp3",
    "effect_dungeon_ememy_attack.mp3",
    "effect_dungeon_gameover.mp3",
    "effect_dungeon_reward_gold.mp3",
    "effect_dungeon_skill_casting_user.mp3",
    "effect_dungeon_skill_damage_user.mp3",
    "effect_dungeon_skill_casting_enemy.mp3",
    "effect_dungeon_skill_damage_enemy.mp3",
    "effect_dungeon_potion.mp3",
    "effect_dungeon_enemy.mp3",
    "effect_fever.mp3",
    "effect_coin_fever2.mp3",
    "effect_adfound.mp3",
    "effect_adfound_en.mp3",
    "monster1.mp3",
    "monster2.mp3",
    "monster3.mp3",
    "monster4.mp3",
    "effect_shuffle.mp3",
    "effect_card_normal.mp3",
    "effect_card_rare.mp3",
    "effect_card_bad.mp3",
    "1.wav",
    "effect_intro.mp3",
    "effect_evolution.mp3",
};
// This checks the number of entries, not their order. A new effect has to go in at the same
// position in the enum and in the table, or the effects after it play the wrong files.
static_assert(std::size(kEffectFiles) == FX_COUNT);

bool hasFile(BG track) {
    // The enum is based on int and can hold values with no track, among them `BG_NONE` and
    // `BG_COUNT`.
    return track >= 0 && track < BG_COUNT;
}

bool hasFile(FX effect) {
    return effect >= 0 && effect < FX_COUNT;
}

} // namespace

SoundManager* SoundManager::sharedManager() {
    static auto* const instance = new SoundManager;
    return instance;
}

SoundManager::SoundManager() {
    toggleMute();
}

// Flips nothing itself: the caller has to store the new setting first. A muted sound has volume 0
// but is not stopped.
void SoundManager::toggleMute() {
    const auto& defaults = engine::UserDefaults::shared();
    audio::setMusicVolume(defaults.getBool(kMuteMusicKey) ? 0 : kMusicVolume);
    audio::setEffectsVolume(defaults.getBool(kMuteEffectsKey) ? 0 : kEffectsVolume);
}

std::string SoundManager::getBGFileName(BG track) {
    return hasFile(track) ? std::string(kFolder) + kMusicFiles[track] : std::string();
}

std::string SoundManager::getFXFileName(FX effect) {
    return hasFile(effect) ? std::string(kFolder) + kEffectFiles[effect] : std::string();
}

// Both loops start at 0 and end before the count, so every name asked for exists.
void SoundManager::prepareAllSound() {
    for (int track = 0; track < BG_COUNT; ++track)
        audio::preloadMusic(getBGFileName(static_cast<BG>(track)));
    for (int effect = 0; effect < FX_COUNT; ++effect)
        audio::preloadEffect(getFXFileName(static_cast<FX>(effect)));
}

void SoundManager::playBG(BG track, bool loop) {
    // The current track is left alone even if `loop` differs this time. A value without a file
    // also leaves the running music as it is.
    if (track == m_currentMusic || !hasFile(track))
        return;
    audio::playMusic(getBGFileName(track), loop);
    m_currentMusic = track;
}

void SoundManager::stopBG() {
    audio::stopMusic();
}

void SoundManager::pauseBG() {
    audio::pauseMusic();
}

void SoundManager::resumeBG() {
    audio::resumeMusic();
}

void SoundManager::playFX(FX effect, bool loop) {
    if (hasFile(effect))
        m_lastEffectIds[effect] = audio::playEffect(getFXFileName(effect), loop);
}

uint32_t SoundManager::lastPlay(FX effect) const {
    // Also 0 for an effect that has not been played yet, as the ids start at 0.
    return hasFile(effect) ? m_lastEffectIds[effect] : 0;
}

void SoundManager::stopFX(FX effect) {
    audio::stopEffect(lastPlay(effect));
}

void SoundManager::pauseFX(FX effect) {
    audio::pauseEffect(lastPlay(effect));
}

void SoundManager::resumeFX(FX effect) {
    audio::resumeEffect(lastPlay(effect));
}

void SoundManager::stopAllSound() {
    // `m_currentMusic` is kept, so asking `playBG` for the same track afterwards starts nothing.
    audio::stopAllEffects();
    audio::stopMusic();
}
