package zz.velbrook;

import java.util.Map;
import java.util.function.Function;
import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;

/** The property store. A stored text of another type than the one asked for counts as absent. */
public final class NxGameProperty {
    public static void setString(String key, String value) {
        HostLog.call(key, value);
        Host.get().properties.set(key, value);
    }

    public static void setBool(String key, boolean value) {
        HostLog.call(key, value);
        Host.get().properties.set(key, String.valueOf(value));
    }

    public static void setInt(String key, int value) {
        HostLog.call(key, value);
        Host.get().properties.set(key, String.valueOf(value));
    }

    public static void setDouble(String key, double value) {
        HostLog.call(key, value);
        Host.get().properties.set(key, String.valueOf(value));
    }

    public static String getString(String key, String fallback) {
        HostLog.call(key, fallback);
        String value = Host.get().properties.get(key);
        return value != null ? value : fallback;
    }

    public static boolean getBool(String key, boolean fallback) {
        HostLog.call(key, fallback);
        return parsed(key, Map.of("true", true, "false", false)::get, fallback);
    }

    public static int getInt(String key, int fallback) {
        HostLog.call(key, fallback);
        return parsed(key, Integer::valueOf, fallback);
    }

    public static double getDouble(String key, double fallback) {
        HostLog.call(key, fallback);
        return parsed(key, Double::valueOf, fallback);
    }

    private static <T> T parsed(String key, Function<String, T> parse, T fallback) {
        String text = Host.get().properties.get(key);
        try {
            T value = text == null ? null : parse.apply(text.strip());
            return value != null ? value : fallback;
        } catch (NumberFormatException e) {
            return fallback;
        }
    }
}
