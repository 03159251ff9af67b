package zz.velbrook;

import java.util.Map;
import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;
import zz.velbrook.host.Json;
import zz.velbrook.host.Word;

/** Billing: a dialog that hands the product over for nothing. */
public final class NxGameIAP {
    private static final int CANCELLED = 0;
    private static final int PURCHASED = 1;
    private static final int RESTORED = 2;

    private static String receipt = "";

    public static boolean purchaseItem(String productId, String name, String price, int type) {
        HostLog.call(productId, name, price, type);
        Host host = Host.get();
        host.dialogs.ask(Word.STORE_TITLE, host.words.get(Word.PURCHASE, name, price), Word.BUY, bought -> {
            receipt = bought ? Json.object(Map.of("productId", Json.of(productId))) : "";
            NxGameIAP_PurchaseProductResult(productId, bought ? PURCHASED : CANCELLED);
        });
        return true;
    }

    public static String getPurchaseValidationJson() {
        HostLog.call();
        return receipt;
    }

    /** There is no store to ask, so the game keeps its own names and prices. */
    public static void requestProducts(String productIdsJson) {
        HostLog.call(productIdsJson);
    }

    /** Everything the game sells is used up, so there is nothing to restore. */
    public static void restoreNonConsumableItems() {
        HostLog.call();
        Host.answer(() -> NxGameIAP_RestoreProductResult("[]", RESTORED));
    }

    private static native void NxGameIAP_PurchaseProductResult(String productId, int result);

    private static native void NxGameIAP_ProductInfoResult(String productId, String name, String info1,
            String price, String info2, String info3);

    private static native void NxGameIAP_RestoreProductResult(String json, int result);
}
