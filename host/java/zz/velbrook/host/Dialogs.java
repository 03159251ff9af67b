package zz.velbrook.host;

import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Consumer;

/** The dialogs that the desktop program draws for the host. Each is answered at most once. */
public final class Dialogs {
    public interface Listener {
        void answered(int button, String text);
    }

    private static int lastId;

    private final Words words;
    private final Map<Integer, Listener> listeners = new HashMap<>();

    Dialogs(Words words) {
        this.words = words;
    }

    /** Opens a dialog, with a text field unless {@code input} is null, and gives its id. */
    public int open(String title, String message, List<String> buttons, String input, Listener listener) {
        if (buttons.isEmpty()) buttons = List.of(words.get(Word.OK)); // or there would be no way out
        listeners.put(++lastId, listener);
        Desktop.openDialog(lastId, title, message, buttons.toArray(new String[0]), input);
        return lastId;
    }

    public void notice(String title, String message) {
        open(title, message, List.of(), null, (button, text) -> {});
    }

    /** Opens a page that stands in for an outside service, and says so. */
    public int standIn(String title, String message, String input, Listener listener, Word... buttons) {
        String[] labels = new String[buttons.length];
        for (int i = 0; i < buttons.length; i++) labels[i] = words.get(buttons[i]);
        return open(title, message + "\n\n" + words.get(Word.STAND_IN), List.of(labels), input, listener);
    }

    /** A stand-in that the player accepts or cancels. */
    public void ask(Word title, String message, Word accept, Consumer<Boolean> accepted) {
        standIn(words.get(title), message, null, (button, text) -> accepted.accept(button == 0), accept, Word.CANCEL);
    }

    /** Takes a dialog down without an answer; false when it was not open. */
    public boolean close(int id) {
        if (listeners.remove(id) == null) return false;
        Desktop.closeDialog(id);
        return true;
    }

    void answer(int id, int button, String text) {
        Listener listener = listeners.remove(id);
        if (listener != null) Host.answer(() -> listener.answered(button, text));
    }
}
