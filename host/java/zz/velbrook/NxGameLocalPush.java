package zz.velbrook;

import zz.velbrook.host.HostLog;

/** Local notifications. A desktop game that is closed shows none, so they only go to the host log. */
public final class NxGameLocalPush {
    public static void addLocalPush(String id, String fireTime, String message, int value, String extra) {
        HostLog.call(id, fireTime, message, value, extra);
    }

    public static void removeLocalPush(String id) {
        HostLog.call(id);
    }

    public static void removeAllLocalPushes() {
        HostLog.call();
    }
}
