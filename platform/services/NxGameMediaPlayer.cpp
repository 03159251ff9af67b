/*
 * Forwards player commands to a Java class and brings its play state back through one handler
 * slot. The slot is global to the process, so setting a handler through one player object replaces
 * it for all of them.
 */
#include "platform/services/NxGameMediaPlayer.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kMediaPlayer("zz/velbrook/NxGameMediaPlayer");
HandlerSlot<NxGameMediaPlayerEventHandler> gEventHandler;
} // namespace

void NxGMPInitPlayerJNI(bool flag) {
    kMediaPlayer.call("initPlayer", flag);
}

void NxGMPReleasePlayerJNI() {
    kMediaPlayer.call("releasePlayer");
}

void NxGMPPlayMovieJNI(const char* path, bool flag) {
    kMediaPlayer.call("playMovie", path, flag);
}

void NxGMPSetHandlerJNI(NxGameMediaPlayerEventHandler* handler) {
    gEventHandler = handler;
}

extern "C" {

JNIEXPORT void Java_zz_velbrook_NxGameMediaPlayer_onNxGameMediaPlayerPlayState(JNIEnv*, jclass, jint state) {
    gEventHandler.notify(&NxGameMediaPlayerEventHandler::onMediaPlayerPlayState, state);
}

} // extern "C"
