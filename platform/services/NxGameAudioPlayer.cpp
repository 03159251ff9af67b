#include "platform/services/NxGameAudioPlayer.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kHost("zz/velbrook/NxGameAudioPlayer");
} // namespace

void NxGAPPlayAudio(const char* path, bool flag) {
    kHost.call("playAudio", path, flag);
}

void NxGAPRelease() {
    kHost.call("release");
}

void NxGAPPause() {
    kHost.call("pause");
}

void NxGAPResume() {
    kHost.call("resume");
}

double NxGAPGetTotalPlayTime() {
    return kHost.getOr(-1.0, "getTotalPlayTime");
}

double NxGAPGetCurrentPlayTime() {
    return kHost.getOr(-1.0, "getCurrentPlayTime");
}

void NxGAPSetVolume(float volume) {
    kHost.call("setVolume", static_cast<double>(volume));
}

NxGameAudioPlayer* NxGameAudioPlayer::sharedInstance() {
    static auto* instance = new NxGameAudioPlayer;
    return instance;
}
