#pragma once

#include <functional>
#include <string>

/// One track of music and any number of effects. Until a device is open everything keeps its state but is silent,
/// and no file is read.
namespace engine::audio {

/// Opens the default sound device; false, after a log line, when there is none.
bool open();
/// Stops and frees everything and gives the device back.
void close();

void preloadMusic(const std::string& path);
void playMusic(const std::string& path, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// Whether a track was started and is neither paused, stopped nor over.
bool isMusicPlaying();
/// Volumes run from 0 to 1.
void setMusicVolume(float volume);
float musicVolume();

/// Names one play of an effect; never 0.
using EffectId = unsigned;

void preloadEffect(const std::string& path);
/// Decodes on another thread; playing the effect waits for that.
void preloadEffectAsync(const std::string& path);
void unloadEffect(const std::string& path);
EffectId playEffect(const std::string& path, bool loop = false);
void stopEffect(EffectId id);
void pauseEffect(EffectId id);
void resumeEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
void setEffectsVolume(float volume);
float effectsVolume();

/// Tells a test what is asked of the speakers, device or not: the name of the operation ("playMusic", "stopEffect",
/// "preloadEffect" …) and its path or effect id, if it has one.
using Observer = std::function<void(const std::string& operation, const std::string& subject)>;
void setObserver(Observer observer);

} // namespace engine::audio
