package zz.velbrook;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;

/** The game's message and input boxes. */
public final class NxGameMsgBox {
    private static final List<String> labels = new ArrayList<>();
    private static final Map<Integer, Integer> dialogOfBox = new HashMap<>();

    public static void reset() {
        HostLog.call();
        labels.clear();
    }

    public static void addBtn(String label) {
        HostLog.call(label);
        labels.add(label);
    }

    public static void showMsgBox(String title, String message, int seq, int tag) {
        HostLog.call(title, message, seq, tag);
        dialogOfBox.put(seq, Host.get().dialogs.open(title, message, labels, null, (button, text) -> {
            dialogOfBox.remove(seq);
            onNxGameMsgBoxResult(seq, button);
        }));
    }

    public static void showMsgInputBox(String title, String message, int seq, int tag) {
        HostLog.call(title, message, seq, tag);
        dialogOfBox.put(seq, Host.get().dialogs.open(title, message, labels, "", (button, text) -> {
            dialogOfBox.remove(seq);
            onNxGameMsgInputBoxResult(seq, button, text);
        }));
    }

    /** Takes down a box that nobody waits for any more. */
    public static void closeMsgBox(int seq) {
        HostLog.call(seq);
        Integer dialog = dialogOfBox.remove(seq);
        if (dialog != null && Host.isRunning()) Host.get().dialogs.close(dialog);
    }

    private static native void onNxGameMsgBoxResult(int seq, int button);

    private static native void onNxGameMsgInputBoxResult(int seq, int button, String text);
}
