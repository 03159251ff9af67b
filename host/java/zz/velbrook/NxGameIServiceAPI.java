package zz.velbrook;

import java.io.IOException;
import zz.velbrook.host.Disk;
import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;
import zz.velbrook.host.PlayerService;
import zz.velbrook.host.Word;

/** The player service's calls. Each is carried out at once and answered before the next frame. */
public final class NxGameIServiceAPI {
    public static boolean isLoggedIn() {
        HostLog.call();
        return service().account() != null;
    }

    public static void playerLogout() {
        HostLog.call();
        service().logOut();
    }

    public static String getPlayerName() {
        HostLog.call();
        return service().account() != null ? Host.get().words.get(Word.PLAYER_NAME) : "";
    }

    public static void playerRegisterToRealm(String realm) {
        HostLog.call(realm);
        boolean isNew = service().logIn(PlayerService.DEVICE);
        Host.answer(() -> onPlayerRegisterToRealm(true, isNew));
    }

    public static void playerRegisterToFacebook(String realm, String userId, String token, String appId) {
        HostLog.call(realm, userId, HostLog.SECRET, appId);
        boolean ok = Host.get().facebook.vouchesFor(userId, token);
        boolean isNew = ok && service().logIn(PlayerService.FACEBOOK);
        Host.answer(() -> onPlayerRegisterToFacebook(ok, isNew));
    }

    public static void playerGetMetaByKey(String key) {
        HostLog.call(key);
        String json = attempt(() -> service().getMeta(service().account(), key), "");
        Host.answer(() -> onPlayerGetMetaByKey(!json.isEmpty(), json));
    }

    public static void playerGetMetaByFacebookId(String realm, String userId, String key, String token) {
        HostLog.call(realm, userId, key, HostLog.SECRET);
        boolean known = Host.get().facebook.vouchesFor(userId, token);
        String json = known ? attempt(() -> service().getMeta(PlayerService.FACEBOOK, key), "") : "";
        Host.answer(() -> onPlayerGetMetaByFacebookId(!json.isEmpty(), json, userId));
    }

    public static void playerSetMetaByKey(String key, String value) {
        HostLog.call(key, value);
        boolean ok = succeeds(() -> service().setMeta(key, value));
        Host.answer(() -> onPlayerSetMetaByKey(ok));
    }

    public static void playerClearMetaByKey(String key, String text) {
        HostLog.call(key, text);
        boolean ok = succeeds(() -> service().clearMeta(key));
        Host.answer(() -> onPlayerClearMetaByKey(ok, text));
    }

    /** The service is local already, so it keeps no second, local copy of the meta. */
    public static String playerGetLocalMetaByKey(String key) {
        HostLog.call(key);
        return attempt(() -> service().getMeta(service().account(), key), "");
    }

    public static void clearLocalMeta() {
        HostLog.call();
    }

    public static void counter(String name, boolean increase) {
        HostLog.call(name, increase);
        int value = attempt(() -> service().counter(name, increase), -1);
        Host.answer(() -> onCounter(value >= 0, name, value));
    }

    public static void eventList(boolean flag) {
        HostLog.call(flag);
        String json = attempt(service().events::list, "");
        Host.answer(() -> onEventList(!json.isEmpty(), json));
    }

    public static void eventApply(int eventId) {
        HostLog.call(eventId);
        boolean ok = attempt(() -> service().events.claim(eventId), false);
        Host.answer(() -> onEventApply(ok, eventId, 0));
    }

    // The local service has no meta extensions and no Kakao accounts: these are answered with a failure.

    public static void playerSetMetaExtensionByKey(String key, String a, String b, String key2, String c) {
        HostLog.call(key, a, b, key2, c);
        Host.answer(() -> onPlayerSetMetaExtensionByKey(false, key, key2));
    }

    public static void playerRegisterToKakao(String realm, String userId, String token, String t4, String t5) {
        HostLog.call(realm, userId, HostLog.SECRET, t4, t5);
        Host.answer(() -> onPlayerRegisterToKakao(false, false));
    }

    public static void playerGetMetaByKakaoId(String realm, String userId, String key, String token) {
        HostLog.call(realm, userId, key, HostLog.SECRET);
        Host.answer(() -> onPlayerGetMetaByKakaoId(false, "", userId));
    }

    public static void sendPaymentToKakao(String t1, String t2, String t3, String t4, String t5, String t6,
            String t7) {
        HostLog.call(t1, t2, t3, t4, t5, t6, t7);
        Host.answer(() -> onSendPaymentToKakao(false));
    }

    private static PlayerService service() {
        return Host.get().players;
    }

    private interface Query<T> {
        T run() throws IOException;
    }

    private interface Change {
        void run() throws IOException;
    }

    private static <T> T attempt(Query<T> query, T failure) {
        try {
            return query.run();
        } catch (IOException e) {
            System.err.println("The player service failed: " + Disk.describe(e));
            return failure;
        }
    }

    private static boolean succeeds(Change change) {
        return attempt(() -> {
            change.run();
            return true;
        }, false);
    }

    private static native void onPlayerRegisterToRealm(boolean ok, boolean isNew);

    private static native void onPlayerGetMetaByKey(boolean ok, String json);

    private static native void onPlayerSetMetaByKey(boolean ok);

    private static native void onPlayerSetMetaExtensionByKey(boolean ok, String key, String key2);

    private static native void onPlayerClearMetaByKey(boolean ok, String text);

    private static native void onCounter(boolean ok, String name, int value);

    private static native void onEventList(boolean ok, String json);

    private static native void onEventApply(boolean ok, int eventId, int value);

    private static native void onPlayerRegisterToKakao(boolean ok, boolean isNew);

    private static native void onPlayerGetMetaByKakaoId(boolean ok, String json, String kakaoId);

    private static native void onSendPaymentToKakao(boolean ok);

    private static native void onPlayerRegisterToFacebook(boolean ok, boolean isNew);

    private static native void onPlayerGetMetaByFacebookId(boolean ok, String json, String facebookId);
}
