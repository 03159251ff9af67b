package zz.velbrook;

import java.util.Set;
import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;
import zz.velbrook.host.Word;

/** The coupon page. With no coupon server behind it, the player types the code of the grant itself. */
public final class NxGameCoupon {
    private static final Set<String> GRANTS = Set.of("1000", "1001", "1002", "1003", "1004", "1005", "2000", "2001",
            "3000", "3001", "3002", "3003", "3004", "4000", "4001", "4002");

    private static int dialog;

    public static void showRegisterPage(String url, String[] texts) {
        HostLog.call(url, texts);
        open();
    }

    public static void showRegisterPageWithTimeZone(String url, String timeZone, String[] texts) {
        HostLog.call(url, timeZone, texts);
        open();
    }

    public static void hideRegisterPage() {
        HostLog.call();
        if (Host.get().dialogs.close(dialog)) Host.answer(NxGameCoupon::onNxGameCouponViewClose);
    }

    private static void open() {
        Host host = Host.get();
        dialog = host.dialogs.standIn(host.words.get(Word.COUPON_TITLE), host.words.get(Word.COUPON), "",
                NxGameCoupon::answered, Word.REDEEM, Word.CANCEL);
    }

    private static void answered(int button, String typed) {
        if (button == 0) {
            Host host = Host.get();
            String code = typed.strip();
            boolean known = GRANTS.contains(code);
            if (!known) host.dialogs.notice(host.words.get(Word.COUPON_TITLE), host.words.get(Word.COUPON_UNKNOWN));
            onNxGameCouponRegister(known, code);
        }
        onNxGameCouponViewClose();
    }

    private static native void onNxGameCouponRegister(boolean success, String code);

    private static native void onNxGameCouponViewClose();
}
