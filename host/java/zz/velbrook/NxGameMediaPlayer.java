package zz.velbrook;

import zz.velbrook.host.HostLog;

/** The host's movie player. The game has no movies, so this one plays nothing. */
public final class NxGameMediaPlayer {
    public static void initPlayer(boolean flag) {
        HostLog.call(flag);
    }

    public static void releasePlayer() {
        HostLog.call();
    }

    public static void playMovie(String path, boolean flag) {
        HostLog.call(path, flag);
    }

    private static native void onNxGameMediaPlayerPlayState(int state);
}
