package zz.velbrook;

import zz.velbrook.host.HostLog;

/** Kakao links. Kakao is not installed on the desktop, so they only go to the host log. */
public final class NxGameKakaoLink {
    /** Tests set this to reach what the game does where Kakao is installed. */
    private static boolean pretendInstalled;

    public static void clearMetaDatas() {
        HostLog.call();
    }

    public static void addMetaData(String os, String device, String storeLink, String appLink) {
        HostLog.call(os, device, storeLink, appLink);
    }

    public static void openAppLink(String title, String message, String extra1, String extra2) {
        HostLog.call(title, message, extra1, extra2);
    }

    public static void openAppLinkWithMsgBox(String title, String message, String extra1, String extra2,
            String boxTitle, String boxMessage, String accept, String decline) {
        HostLog.call(title, message, extra1, extra2, boxTitle, boxMessage, accept, decline);
    }

    public static String getAppLaunchData() {
        HostLog.call();
        return "";
    }

    public static void clearAppLaunchData() {
        HostLog.call();
    }

    public static boolean getIsInstalled() {
        HostLog.call();
        return pretendInstalled;
    }

    public static boolean getIsStoryInstalled() {
        HostLog.call();
        return false;
    }

    public static void setStoryUrlInfo(String heading, String title, String pictureUrl, String kind) {
        HostLog.call(heading, title, pictureUrl, kind);
    }

    public static void openStoryLink(String post, String caption) {
        HostLog.call(post, caption);
    }
}
