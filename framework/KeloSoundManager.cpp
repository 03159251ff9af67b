/*
 * Passes sound calls on to the audio engine after convFilePath has replaced the path with that of
 * an ".ogg" file, where one is found. The results are cached in a static map, so a path is
 * resolved once. Effects go through markLoaded as they are played or preloaded, and the set it
 * fills is what unloadAllEffects works through. For music, the current path is remembered so that
 * a repeated request need not restart the track.
 */
#include "framework/KeloSoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"

namespace audio = engine::audio;

namespace {

constexpr std::string_view kSubstituteExtension = ".ogg";

} // namespace

std::string KeloSoundManager::convFilePath(const std::string& path) {
    const auto [entry, isNew] = g_mapPath2NewPath.try_emplace(path);
    std::string& substitute = entry->second;
    if (isNew) {
        // Takes off as many characters as the extension has, so "click.wav" becomes "click.ogg". A
        // shorter path is kept whole and the extension is appended.
        const size_t cut = path.size() >= kSubstituteExtension.size() ? kSubstituteExtension.size() : 0;
        substitute = engine::files::resolve(path.substr(0, path.size() - cut).append(kSubstituteExtension));
        // Maps the substitute to itself, so that a path already converted passes through again
        // unchanged. The reference above stays valid, as inserting into a std::map moves no
        // entries.
        if (!substitute.empty())
            g_mapPath2NewPath[substitute] = substitute;
    }
    // The empty entry stays in the map, so a file that appears later is not noticed.
    return substitute.empty() ? path : substitute;
}

bool KeloSoundManager::isSoundFileExist(const std::string& path) {
    return engine::files::exists(convFilePath(path));
}

const std::string& KeloSoundManager::markLoaded(const std::string& path) {
    return *g_SoundManagerLoadedEffectPaths.insert(convFilePath(path)).first;
}

unsigned KeloSoundManager::playEffect(const std::string& path, bool loop) {
    return audio::playEffect(markLoaded(path), loop);
}

void KeloSoundManager::preloadEffect(const std::string& path) {
    audio::preloadEffect(markLoaded(path));
}

void KeloSoundManager::preloadEffectAsync(const std::string& path) {
    audio::preloadEffectAsync(markLoaded(path));
}

void KeloSoundManager::unloadEffect(const std::string& path) {
    const std::string file = convFilePath(path);
    audio::unloadEffect(file);
    g_SoundManagerLoadedEffectPaths.erase(file);
}

void KeloSoundManager::unloadAllEffects() {
    // Goes through a copy, because unloadEffect erases from the set itself.
    for (const std::string& file : std::set(g_SoundManagerLoadedEffectPaths))
        unloadEffect(file);
}

void KeloSoundManager::stopEffect(unsigned id) {
    audio::stopEffect(id);
}

void KeloSoundManager::stopAllEffects() {
    audio::stopAllEffects();
}

void KeloSoundManager::preloadBackgroundMusic(const std::string& path) {
    audio::preloadMusic(convFilePath(path));
}

void KeloSoundManager::playBackgroundMusic(const std::string& path, bool loop, bool onlyIfChanged, bool preload) {
    const std::string file = convFilePath(path);
    // The path is not cleared on a stop, so the check for playing is what lets a stopped track
    // start again.
    if (onlyIfChanged && file == g_strCurrentBGMPath && audio::isMusicPlaying())
        return;
    g_strCurrentBGMPath = file;
    if (preload)
        preloadBackgroundMusic(file);
    audio::playMusic(file, loop);
}

void KeloSoundManager::pauseBackgroundMusic() {
    audio::pauseMusic();
}

void KeloSoundManager::resumeBackgroundMusic() {
    audio::resumeMusic();
}

void KeloSoundManager::stopBackgroundMusic() {
    audio::stopMusic();
    audio::pauseMusic();
}

void KeloSoundManager::setBackgroundMusicVolume(float volume) {
    audio::setMusicVolume(volume);
}

float KeloSoundManager::getBackgroundMusicVolume() {
    return audio::musicVolume();
}
