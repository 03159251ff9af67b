package zz.velbrook;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.HexFormat;
import zz.velbrook.host.Desktop;
import zz.velbrook.host.Disk;
import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;

/** The patch service. It downloads nothing: the game data is a local file. */
public final class NxGamePatcher {
    private static final int STEPS = 10;

    public static void initPatcher(String cmsId, String appId) {
        HostLog.call(cmsId, appId);
        if (Host.get().firstRun) Host.answer(NxGamePatcher::onFirstTimeAppInstall);
        Host.answer(() -> report(0));
    }

    /** One step a frame, so that the progress can be seen. */
    private static void report(int done) {
        onNotiDownloadStatus(done, STEPS);
        Host.answer(done < STEPS ? () -> report(done + 1) : NxGamePatcher::onPatchComplete);
    }

    public static String getListConfig() {
        HostLog.call();
        try {
            return Files.readString(Host.get().gameData);
        } catch (IOException e) {
            Desktop.leave("The game data " + Host.get().gameData + " cannot be read (" + Disk.describe(e) + ").");
            return "";
        }
    }

    /** There are no popups to show, so they are closed at once. */
    public static void showEvents() {
        HostLog.call();
        Host.answer(() -> onEventPopupClosed(false));
    }

    public static boolean isPatchFileExist(String path) {
        HostLog.call(path);
        return false;
    }

    public static String getPatchFilePath(String path) {
        HostLog.call(path);
        return "";
    }

    public static String getTextDataFromUrl(String url) {
        HostLog.call(url);
        return "";
    }

    public static String calcMD5(String text) throws NoSuchAlgorithmException {
        HostLog.call(text);
        byte[] digest = MessageDigest.getInstance("MD5").digest(text.getBytes(StandardCharsets.UTF_8));
        return HexFormat.of().formatHex(digest);
    }

    public static void setStartWithoutVersionInfo(boolean flag) {
        HostLog.call(flag);
    }

    private static native String onCheckToBeUpdatedFile(String text);

    private static native void onEventPopupClosed(boolean flag);

    private static native void onPatchComplete();

    private static native void onNotiDownloadStatus(int done, int total);

    private static native void onFirstTimeAppInstall();
}
