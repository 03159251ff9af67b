#pragma once

#include "platform/HostText.h"

extern "C" {
void NxGAPPlayAudio(const char* path, bool flag);
void NxGAPRelease();
void NxGAPPause();
void NxGAPResume();
double NxGAPGetTotalPlayTime();
double NxGAPGetCurrentPlayTime();
void NxGAPSetVolume(float volume);
}

/// The host's audio player. The play times are -1 when it cannot be reached.
class NxGameAudioPlayer {
public:
    static NxGameAudioPlayer* sharedInstance();
    virtual ~NxGameAudioPlayer() = default;

    void playAudio(HostText path, bool flag) { NxGAPPlayAudio(path, flag); }
    void release() { NxGAPRelease(); }
    void pause() { NxGAPPause(); }
    void resume() { NxGAPResume(); }
    double getTotalPlayTime() { return NxGAPGetTotalPlayTime(); }
    double getCurrentPlayTime() { return NxGAPGetCurrentPlayTime(); }
    void setVolume(float volume) { NxGAPSetVolume(volume); }
};
