package zz.velbrook;

import java.io.IOException;
import zz.velbrook.host.Desktop;
import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;
import zz.velbrook.host.LocalTimeText;
import zz.velbrook.host.PlayerService;
import zz.velbrook.host.Word;

/** The calendar, facts about the device, and a few actions. */
public final class NxGameUtils {
    private static final int NETWORK_AVAILABLE = 1;

    public static int getTimeZoneOffsetInSec() {
        HostLog.call();
        return Desktop.utcOffset((long) Desktop.now());
    }

    public static String getLocalTimeWithDelta(int seconds) {
        HostLog.call(seconds);
        return LocalTimeText.of(Desktop.now() + seconds);
    }

    public static String getTimeWithDelta(String time, int seconds) {
        HostLog.call(time, seconds);
        return LocalTimeText.of(LocalTimeText.parse(time) + seconds);
    }

    public static String convertTimeFrom1970Time(double seconds) {
        HostLog.call(seconds);
        return LocalTimeText.of(seconds);
    }

    /** 0 when a text names no moment; the cast also holds the result within an int. */
    public static int getElapsedTimeInSec(String from, String to) {
        HostLog.call(from, to);
        return (int) (LocalTimeText.parse(to) - LocalTimeText.parse(from));
    }

    public static double timeFrom1970() {
        HostLog.call();
        return Desktop.now();
    }

    /** The services are local, and so always within reach. */
    public static int getNetworkState() {
        HostLog.call();
        return NETWORK_AVAILABLE;
    }

    public static void terminateApp() {
        HostLog.call();
        Desktop.leave(null);
    }

    public static String getAppVersion() {
        HostLog.call();
        return Desktop.setting("appVersion");
    }

    public static boolean sendCSEmail(String address, String subject, String body, boolean flag) {
        HostLog.call(address, subject, body, flag);
        return false;
    }

    public static String getDevice() {
        HostLog.call();
        return System.getProperty("os.name") + " " + System.getProperty("os.arch");
    }

    public static String getOSVersion() {
        HostLog.call();
        return System.getProperty("os.version");
    }

    /** The local player service knows only one device. */
    public static String getUniqueDeviceId() {
        HostLog.call();
        return PlayerService.DEVICE;
    }

    public static void openWebPage(String url) {
        HostLog.call(url);
        Host host = Host.get();
        if (host.headless || url == null || !(url.startsWith("https://") || url.startsWith("http://"))) return;
        try {
            new ProcessBuilder("xdg-open", url).redirectErrorStream(true)
                    .redirectOutput(ProcessBuilder.Redirect.DISCARD).start();
        } catch (IOException e) {
            host.dialogs.notice(host.words.get(Word.WEB_PAGE_TITLE), host.words.get(Word.NO_BROWSER, url));
        }
    }

    public static boolean getIsTVMode() {
        HostLog.call();
        return false;
    }

    /** The country of the user's locale, "KR" for "ko_KR.UTF-8"; empty when it names none. */
    public static String getCountryCode() {
        HostLog.call();
        String locale = System.getenv().getOrDefault("LANG", "");
        return locale.matches("[a-z]{2}_[A-Z]{2}.*") ? locale.substring(3, 5) : "";
    }
}
