package zz.velbrook;

import zz.velbrook.host.HostLog;

/** Other applications. The desktop has none of them, and no store. */
public final class NxGameAppLaunch {
    public static boolean isInstalled(String appId, String urlScheme) {
        HostLog.call(appId, urlScheme);
        return false;
    }

    public static boolean runApp(String appId, String urlScheme) {
        HostLog.call(appId, urlScheme);
        return false;
    }

    public static boolean installApp(String store, String storeAppId, String extra1, String extra2) {
        HostLog.call(store, storeAppId, extra1, extra2);
        return false;
    }

    public static String getProperPkgName(String appId, String urlScheme) {
        HostLog.call(appId, urlScheme);
        return appId;
    }
}
