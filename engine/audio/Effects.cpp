/*
 * Decodes each effect once, keeps it by path and plays it on one of the mixer's channels.
 * `request` starts a decode, `decoded` collects its result, and `playEffect` records which id took
 * which channel. The later stop, pause and resume calls find their channel through that record.
 * Without a device the calls still notify the observer and hand out ids, but nothing is decoded.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Device.h"
#include "engine/core/Files.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>

namespace engine::audio {
namespace {

constexpr int kAllChannels = -1;

// `decoding` is valid until its result is collected. After that `chunk` holds the result, null if
// the file could not be decoded.
struct Sample {
    std::future<Mix_Chunk*> decoding;
    Mix_Chunk* chunk = nullptr;
};

// The latest play given to the channel of the same index. It stays after the sound has ended,
// until the channel is taken again.
struct Play {
    EffectId id = 0;
    bool loops = false;
};

float g_volume = 1;
EffectId g_lastId = 0;
std::map<std::string, Sample> g_samples;
std::array<Play, device::kChannels> g_plays;

// Only the first request for a path starts a decode, so playing an effect that is being preloaded
// waits for that one. A deferred decode runs on the caller's thread when `decoded` collects it.
// The path is resolved here, before the task starts, so the decoding thread never touches the file
// lookup.
Sample& request(const std::string& path, std::launch when) {
    const auto [entry, isNew] = g_samples.try_emplace(path);
    if (isNew)
        entry->second.decoding =
            std::async(when, [file = files::resolve(path)] { return Mix_LoadWAV(file.c_str()); });
    return entry->second;
}

Mix_Chunk* decoded(const std::string& path) {
    Sample& sample = request(path, std::launch::deferred);
    // `get` leaves the future invalid, so a failure is logged once and later calls return the
    // stored null.
    if (sample.decoding.valid()) {
        sample.chunk = sample.decoding.get();
        if (!sample.chunk)
            device::logUnreadable(path);
    }
    return sample.chunk;
}

void unload(const std::string& path) {
    if (!g_samples.contains(path))
        return;
    Mix_FreeChunk(decoded(path)); // also halts the channels that play it
    g_samples.erase(path);
}

/// A silent channel, else the oldest effect that ends by itself: in a flurry of taps the newest sound matters most.
int freeChannel() {
    for (int channel = 0; channel < device::kChannels; ++channel)
        if (!Mix_Playing(channel))
            return channel;
    // Pairs compare `loops` first, then the id: among a loop with id 3 and single plays 5 and 9,
    // the channel of 5 is taken. A loop is cut off only when all channels hold loops.
    const auto oldest =
        std::ranges::min_element(g_plays, {}, [](Play play) { return std::pair(play.loops, play.id); });
    return static_cast<int>(oldest - g_plays.begin());
}

template <class Command>
void command(const char* operation, EffectId id, Command mixerCommand) {
    device::notify(operation, std::to_string(id));
    // An id whose channel has been reused is no longer found, so a late stop cannot hit the newer
    // sound. Id 0 marks unused entries and must not match.
    const auto play = std::ranges::find(g_plays, id, &Play::id);
    if (device::isOpen() && id != 0 && play != g_plays.end())
        mixerCommand(static_cast<int>(play - g_plays.begin()));
}

template <class Command>
void commandAll(const char* operation, Command mixerCommand) {
    device::notify(operation);
    if (device::isOpen())
        mixerCommand(kAllChannels);
}

} // namespace

void preloadEffect(const std::string& path) {
    device::notify("preloadEffect", path);
    if (device::isOpen())
        decoded(path);
}

void preloadEffectAsync(const std::string& path) {
    device::notify("preloadEffectAsync", path);
    if (device::isOpen())
        request(path, std::launch::async);
}

void unloadEffect(const std::string& path) {
    device::notify("unloadEffect", path);
    unload(path);
}

EffectId playEffect(const std::string& path, bool loop) {
    device::notify("playEffect", path);
    const EffectId id = ++g_lastId;
    if (Mix_Chunk* chunk = device::isOpen() ? decoded(path) : nullptr) {
        const int channel = freeChannel();
        g_plays[channel] = {id, loop};
        // The mixer counts repeats after the first play: 0 plays once, -1 loops without end.
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }
    return id;
}

void stopEffect(EffectId id) {
    command("stopEffect", id, Mix_HaltChannel);
}

void pauseEffect(EffectId id) {
    command("pauseEffect", id, Mix_Pause);
}

void resumeEffect(EffectId id) {
    command("resumeEffect", id, Mix_Resume);
}

void stopAllEffects() {
    commandAll("stopAllEffects", Mix_HaltChannel);
}

void pauseAllEffects() {
    commandAll("pauseAllEffects", Mix_Pause);
}

void resumeAllEffects() {
    commandAll("resumeAllEffects", Mix_Resume);
}

void setEffectsVolume(float volume) {
    g_volume = std::clamp(volume, 0.0f, 1.0f);
    if (device::isOpen())
        Mix_Volume(kAllChannels, device::mixerVolume(g_volume));
}

float effectsVolume() {
    return g_volume;
}

void device::releaseEffects() {
    // The key is copied because `unload` erases the entry that owns it.
    while (!g_samples.empty())
        unload(std::string(g_samples.begin()->first));
    // Ids from before the release then match no channel.
    g_plays = {};
}

} // namespace engine::audio
