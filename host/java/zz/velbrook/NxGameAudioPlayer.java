package zz.velbrook;

import zz.velbrook.host.HostLog;

/** The host's audio player. The game's sounds go through the engine, so this one plays nothing. */
public final class NxGameAudioPlayer {
    public static void playAudio(String path, boolean flag) {
        HostLog.call(path, flag);
    }

    public static void release() {
        HostLog.call();
    }

    public static void pause() {
        HostLog.call();
    }

    public static void resume() {
        HostLog.call();
    }

    public static double getTotalPlayTime() {
        HostLog.call();
        return 0;
    }

    public static double getCurrentPlayTime() {
        HostLog.call();
        return 0;
    }

    public static void setVolume(double volume) {
        HostLog.call(volume);
    }
}
