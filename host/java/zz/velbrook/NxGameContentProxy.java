package zz.velbrook;

import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;

/** The file downloader. Nothing leaves the machine, so it refuses every download. */
public final class NxGameContentProxy {
    public static boolean download(String url, String path, boolean flag) {
        HostLog.call(url, path, flag);
        return false;
    }

    public static boolean cancelDownload(String url) {
        HostLog.call(url);
        return false;
    }

    public static boolean cancelAllDownloads() {
        HostLog.call();
        return false;
    }

    public static boolean deleteFile(String url) {
        HostLog.call(url);
        return false;
    }

    public static String getFilePathFromUrl(String url) {
        HostLog.call(url);
        return "";
    }

    public static int getContentSize(String url) {
        HostLog.call(url);
        return 0;
    }

    public static int getDonwloadedSize(String url) {
        HostLog.call(url);
        return 0;
    }

    public static void setHandlerCallbackFrequency(int frequency) {
        HostLog.call(frequency);
    }

    public static long getFreeSpace() {
        HostLog.call();
        return Host.get().dataDir.toFile().getUsableSpace();
    }

    public static boolean checkFreeSpace(long bytes) {
        HostLog.call(bytes);
        return Host.get().dataDir.toFile().getUsableSpace() >= bytes;
    }

    private static native void onNxGameContentProxyDownloadState(String url, long done, long total, int state);
}
