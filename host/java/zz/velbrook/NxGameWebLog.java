package zz.velbrook;

import zz.velbrook.host.HostLog;

/** Analytics. They go to the host log and nowhere else. */
public final class NxGameWebLog {
    public static void addLogArgs(String key, String value) {
        HostLog.call(key, value);
    }

    public static void sendLog(String event) {
        HostLog.call(event);
    }
}
