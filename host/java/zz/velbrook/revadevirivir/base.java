package zz.velbrook.revadevirivir;

/** Two of the game's Facebook natives are exported under this class's name instead of the activity's. */
public final class base {
    public static native void onPostWall(boolean ok, String message);

    public static native void onAppReqResult(boolean ok, String message);
}
