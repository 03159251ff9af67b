package zz.velbrook.host;

/** What the desktop program around the VM does for the host. The program registers these natives. */
public final class Desktop {
    private Desktop() {}

    /** Asks for {@link Host#deliver} before the next frame. */
    static native void wake();

    /** Ends the program: as the player wished, or with a message that says why it cannot go on. */
    public static native void leave(String failure);

    /** {@code input} is the initial text of the dialog's text field, or null for none. */
    static native void openDialog(int id, String title, String message, String[] buttons, String input);

    static native void closeDialog(int id);

    /** The game's clock, in seconds since 1970. */
    public static native double now();

    /** Seconds that local time is ahead of UTC at that moment. */
    public static native int utcOffset(long secondsSince1970);

    /** A value of the game's configuration file. */
    public static native String setting(String name);

    /** An object's names and values in turn, or an array's elements; null when the text is no such thing. */
    static native String[] splitJson(String json, boolean object);

    static native String quoteJson(String text);
}
