#pragma once

#include <string>

/// What the music and the effects share.
namespace engine::audio::device {

constexpr int kChannels = 32;

bool isOpen();
void notify(const char* operation, const std::string& subject = {});
int mixerVolume(float volume);
void logUnreadable(const std::string& path);

void releaseMusic();
void releaseEffects();

} // namespace engine::audio::device
