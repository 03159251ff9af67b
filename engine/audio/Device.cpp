/*
 * Brings the SDL mixer up and down and keeps the open flag that the music and effects code check
 * before they touch it. Volumes set while closed are stored by their setters and reach the mixer
 * on opening. The observer hears of operations whether or not a device is open.
 */
#include "engine/audio/Device.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

bool g_open = false;
Observer g_observer;

} // namespace

bool open() {
    if (g_open)
        return true;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        log::info("audio", "No sound device, playing in silence: %s", SDL_GetError());
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(device::kChannels);
    g_open = true;
    // The setters reach the mixer only once `g_open` is true, so this must follow it.
    setMusicVolume(musicVolume());
    setEffectsVolume(effectsVolume());
    return true;
}

void close() {
    // Sounds are freed while the mixer that decoded them is still open.
    device::releaseMusic();
    device::releaseEffects();
    if (!g_open)
        return;
    g_open = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void setObserver(Observer observer) {
    g_observer = std::move(observer);
}

bool device::isOpen() {
    return g_open;
}

void device::notify(const char* operation, const std::string& subject) {
    if (g_observer)
        g_observer(operation, subject);
}

// With SDL's maximum of 128, a volume of 0.5 gives 64.
int device::mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void device::logUnreadable(const std::string& path) {
    log::error("audio", "Cannot read the sound %s", path.c_str());
}

} // namespace engine::audio
