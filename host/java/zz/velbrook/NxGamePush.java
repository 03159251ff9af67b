package zz.velbrook;

import zz.velbrook.host.HostLog;

/** Remote push and the badge. The desktop has neither, so they only go to the host log. */
public final class NxGamePush {
    public static void setBadgeCnt(int count) {
        HostLog.call(count);
    }

    public static void registerPush() {
        HostLog.call();
    }

    public static void unregisterPush() {
        HostLog.call();
    }
}
