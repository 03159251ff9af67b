/*
 * Plays one music track at a time from streams that stay open by path until the device is
 * released. `g_state` records what was asked for and is kept even without a device, so callers see
 * the same states in silence. Opening the device later does not start a track that was asked for
 * before.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Device.h"
#include "engine/core/Files.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace engine::audio {
namespace {

// `Playing` may outlast the track itself, since nothing here is told when it ends.
enum class State { Stopped, Playing, Paused };

State g_state = State::Stopped;
float g_musicVolume = 1;
/// Open streams by path; null for a file that could not be read, so that it is reported once.
std::map<std::string, Mix_Music*> g_tracks;

Mix_Music* track(const std::string& path) {
    const auto [entry, isNew] = g_tracks.try_emplace(path);
    if (isNew) {
        entry->second = Mix_LoadMUS(files::resolve(path).c_str());
        if (!entry->second)
            device::logUnreadable(path);
    }
    return entry->second;
}

} // namespace

void preloadMusic(const std::string& path) {
    device::notify("preloadMusic", path);
    if (device::isOpen())
        track(path);
}

void playMusic(const std::string& path, bool loop) {
    device::notify("playMusic", path);
    // Set before the device check, so that a silent track counts as playing too.
    g_state = State::Playing;
    if (!device::isOpen())
        return;
    Mix_HaltMusic();
    Mix_ResumeMusic(); // the mixer's pause would outlast the track
    Mix_Music* music = track(path);
    // Unlike for effects, the count here is the number of plays: 1 plays once, -1 loops without
    // end.
    if (!music || Mix_PlayMusic(music, loop ? -1 : 1) != 0)
        g_state = State::Stopped;
}

void stopMusic() {
    device::notify("stopMusic");
    g_state = State::Stopped;
    if (device::isOpen())
        Mix_HaltMusic();
}

void pauseMusic() {
    device::notify("pauseMusic");
    // Pausing a stopped track changes nothing, so a later resume cannot bring it back.
    if (g_state != State::Playing)
        return;
    g_state = State::Paused;
    if (device::isOpen())
        Mix_PauseMusic();
}

void resumeMusic() {
    device::notify("resumeMusic");
    if (g_state != State::Paused)
        return;
    g_state = State::Playing;
    if (device::isOpen())
        Mix_ResumeMusic();
}

bool isMusicPlaying() {
    // The mixer tells when a track has run out. Without a device a track counts as playing until
    // it is paused or stopped.
    return g_state == State::Playing && (!device::isOpen() || Mix_PlayingMusic());
}

void setMusicVolume(float volume) {
    g_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (device::isOpen())
        Mix_VolumeMusic(device::mixerVolume(g_musicVolume));
}

float musicVolume() {
    return g_musicVolume;
}

void device::releaseMusic() {
    g_state = State::Stopped;
    for (const auto& [path, music] : g_tracks)
        Mix_FreeMusic(music);
    g_tracks.clear();
}

} // namespace engine::audio
