#pragma once

#include "platform/HandlerSlot.h"
#include "platform/HostText.h"

class NxGameMediaPlayerEventHandler : public HostHandler {
public:
    virtual void onMediaPlayerPlayState(int state) = 0;
};

extern "C" {
void NxGMPInitPlayerJNI(bool flag);
void NxGMPReleasePlayerJNI();
void NxGMPPlayMovieJNI(const char* path, bool flag);
void NxGMPSetHandlerJNI(NxGameMediaPlayerEventHandler* handler);
}

/// The host's movie player. Its objects hold nothing and share one handler.
class NxGameMediaPlayer {
public:
    void setHandler(NxGameMediaPlayerEventHandler* handler) { NxGMPSetHandlerJNI(handler); }
    void initPlayer(bool flag) { NxGMPInitPlayerJNI(flag); }
    void releasePlayer() { NxGMPReleasePlayerJNI(); }
    void playMovie(HostText path, bool flag) { NxGMPPlayMovieJNI(path, flag); }

    // The host's player has no such controls on this platform.
    void pause() {}
    void resume() {}
    void playNPKMovie(HostText, HostText) {}
    void setVolume(float) {}
    double getTotalPlayTime() { return 0.0; }
    double getCurrentPlayTime() { return 0.0; }
};
