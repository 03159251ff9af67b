package zz.velbrook.revadevirivir.base;

import java.util.Map;
import java.util.function.Consumer;
import zz.velbrook.host.Desktop;
import zz.velbrook.host.FacebookLogin;
import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;
import zz.velbrook.host.Json;
import zz.velbrook.host.Word;

/** The game's activity: its ids, and stand-ins for ads, the game service, eligibility and Facebook. */
public final class GameActivity {
    private static final String INTERSTITIAL = "interstitial";
    private static final String REWARDED = "rewarded";

    private static int bestScore;
    private static int collectedMonsters;

    public static void onWindowFocusChanged(boolean focused) {
        if (focused) Host.answer(GameActivity::nativeOnWindowFocus);
    }

    public static String getStore() {
        HostLog.call();
        return "desktop";
    }

    public static String getAppId() {
        HostLog.call();
        return Desktop.setting("patchAppId");
    }

    public static String getCmsId() {
        HostLog.call();
        return Desktop.setting("patchCmsId");
    }

    public static String getPkgName() {
        HostLog.call();
        return Desktop.setting("packageId");
    }

    /** There is no older store to move from, so the record is the one that is saved. */
    public static String migrateData() {
        HostLog.call();
        return Host.get().properties.get("userdata");
    }

    public static void sendInvitationWithSMS(String message) {
        HostLog.call(message);
    }

    public static void checkEligibleAllContents() {
        HostLog.call();
        ask(Word.ELIGIBILITY_TITLE, Word.ELIGIBILITY, Word.YES, GameActivity::onEligibleAllContents);
    }

    // The game service.

    public static void setGameCenterScore(int score) {
        HostLog.call(score);
        bestScore = Math.max(bestScore, score);
    }

    public static void setCollectedMonsterCount(int count) {
        HostLog.call(count);
        collectedMonsters = count;
    }

    public static void setAchievement(String id, String type, int progress, int target) {
        HostLog.call(id, type, progress, target);
    }

    public static void showGameCenter() {
        HostLog.call();
        Host host = Host.get();
        host.dialogs.standIn(host.words.get(Word.GAME_SERVICE_TITLE),
                host.words.get(Word.GAME_SERVICE, bestScore, collectedMonsters), null,
                (button, text) -> {}, Word.CLOSE);
    }

    // Ads. There is no banner, and an interstitial is over as soon as it starts.

    public static void initAdmob(String unit1, String unit2, String unit3) {
        HostLog.call(unit1, unit2, unit3);
    }

    public static boolean isAdAvailable(String placement) {
        HostLog.call(placement);
        return isFullScreen(placement);
    }

    public static void cacheAd(String placement) {
        HostLog.call(placement);
        if (isFullScreen(placement)) Host.answer(() -> onDidReceiveAd(placement));
        else Host.answer(() -> onDidFailToReceiveAdWithError(placement, "no such ad"));
    }

    public static void showAd(String placement) {
        HostLog.call(placement);
        if (!isFullScreen(placement)) return;
        Host.answer(() -> onDidStartAd(placement));
        if (placement.equals(INTERSTITIAL)) {
            Host.answer(() -> onDidCloseAd(placement));
            return;
        }
        ask(Word.AD_TITLE, Word.REWARDED_AD, Word.YES, taken -> {
            if (taken) onDidRewardedAd(placement, "reward", 1);
            onDidCloseAd(placement);
        });
    }

    public static void hideAd(String placement) {
        HostLog.call(placement);
    }

    public static void transitionViewport() {
        HostLog.call();
    }

    public static void loadInterstitialAd() {
        HostLog.call();
    }

    public static void showInterstitialAd() {
        HostLog.call();
    }

    private static boolean isFullScreen(String placement) {
        return INTERSTITIAL.equals(placement) || REWARDED.equals(placement);
    }

    // Facebook.

    public static void fbLogin() {
        HostLog.call();
        ask(Word.FACEBOOK_TITLE, Word.LOGIN, Word.LOG_IN, accepted -> {
            if (accepted) Host.get().facebook.setLoggedIn(true);
            onFbLogin(accepted, accepted ? "" : Host.get().words.get(Word.LOGIN_CANCELLED));
        });
    }

    public static void fbLogout() {
        HostLog.call();
        Host.get().facebook.setLoggedIn(false);
    }

    public static boolean fbIsLoggedIn() {
        HostLog.call();
        return Host.get().facebook.isLoggedIn();
    }

    public static String fbGetAccessToken() {
        HostLog.call();
        return Host.get().facebook.accessToken();
    }

    /** The graph knows the player and no friends. */
    public static void fbApi(String path, String method, String[] params, String tag) {
        HostLog.call(path, method, params, tag);
        Host host = Host.get();
        Map<String, String> reply = "me".equals(path) && host.facebook.isLoggedIn()
                ? Map.of("api", Json.of(path), "id", Json.of(FacebookLogin.USER_ID),
                        "name", Json.of(host.words.get(Word.PLAYER_NAME)))
                : Map.of("api", Json.of(path), "data", "[]");
        Host.answer(() -> onFbApi(tag, Json.object(reply)));
    }

    public static void postOnWall(String t1, String t2, String t3, String t4) {
        HostLog.call(t1, t2, t3, t4);
        ask(Word.FACEBOOK_TITLE, Word.SHARE, Word.YES, shared -> callBase("onPostWall", shared));
    }

    public static void appRequestGift(String[] friendIds, String t1, String t2, String t3) {
        HostLog.call(friendIds, t1, t2, t3);
        Host.answer(() -> callBase("onAppReqResult", false));
    }

    /** The class "base" cannot be named here, since this package has the same name. */
    private static void callBase(String name, boolean ok) {
        try {
            Class.forName(GameActivity.class.getPackageName()).getMethod(name, boolean.class, String.class)
                    .invoke(null, ok, "");
        } catch (ReflectiveOperationException e) {
            throw new IllegalStateException(e);
        }
    }

    private static void ask(Word title, Word question, Word accept, Consumer<Boolean> accepted) {
        Host.get().dialogs.ask(title, Host.get().words.get(question), accept, accepted);
    }

    private static native void nativeOnWindowFocus();

    private static native void onGATapJoyCharged(int amount);

    private static native void onEligibleAllContents(boolean eligible);

    private static native void onDidReceiveAd(String placement);

    private static native void onDidFailToReceiveAdWithError(String placement, String error);

    private static native void onDidStartAd(String placement);

    private static native void onDidCloseAd(String placement);

    private static native void onDidRewardedAd(String placement, String rewardType, double amount);

    private static native void onFbLogin(boolean ok, String message);

    private static native void onFbApi(String name, String json);
}
