#include "platform/services/NxGameAudioPlayer.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kAudioPlayer("zz/velbrook/NxGameAudioPlayer");
} // namespace

void NxGAPPlayAudio(const char* path, bool flag) {
    kAudioPlayer.call("playAudio", path, flag);
}

void NxGAPRelease() {
    kAudioPlayer.call("release");
}

void NxGAPPause() {
    kAudioPlayer.call("pause");
}

void NxGAPResume() {
    kAudioPlayer.call("resume");
}

double NxGAPGetTotalPlayTime() {
    return kAudioPlayer.getOr(-1.0, "getTotalPlayTime");
}

double NxGAPGetCurrentPlayTime() {
    return kAudioPlayer.getOr(-1.0, "getCurrentPlayTime");
}

void NxGAPSetVolume(float volume) {
    kAudioPlayer.call("setVolume", static_cast<double>(volume));
}

NxGameAudioPlayer* NxGameAudioPlayer::sharedInstance() {
    static auto* instance = new NxGameAudioPlayer;
    return instance;
}
