package zz.velbrook.host;

import static java.nio.file.StandardOpenOption.CREATE;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Queue;
import zz.velbrook.revadevirivir.base.GameActivity;

/** One run of the host application, and the desktop program's way in. All of it runs on the rendering thread. */
public final class Host {
    private static Host current;
    private static FileChannel folderLock;

    public final Path dataDir;
    public final Path gameData;
    public final boolean headless;
    /** The data folder held no player record at the start. */
    public final boolean firstRun;
    public final Words words;
    public final Dialogs dialogs;
    public final PropertyStore properties;
    public final PlayerService players;
    public final FacebookLogin facebook;

    private final Queue<Runnable> answers = new ArrayDeque<>();

    private Host(Path dataDir, Path gameData, String language, boolean headless) throws IOException {
        this.dataDir = dataDir;
        this.gameData = gameData;
        this.headless = headless;
        words = new Words(language);
        dialogs = new Dialogs(words);
        properties = new PropertyStore(dataDir.resolve("properties"), dialogs, words);
        firstRun = properties.get("userdata") == null;
        players = new PlayerService(dataDir.resolve("service"));
        facebook = new FacebookLogin(dataDir.resolve("service"));
    }

    public static boolean isRunning() {
        return current != null;
    }

    public static Host get() {
        if (current == null) throw new IllegalStateException("the host is not running");
        return current;
    }

    /** Queues a call into the game. An answer never comes inside the call that asked. */
    public static void answer(Runnable answer) {
        get().answers.add(answer);
        Desktop.wake();
    }

    // The desktop program calls what follows.

    static void loadLibrary(String path) {
        System.load(Path.of(path).toAbsolutePath().toString());
    }

    /** Starts a run. Gives the reason why it cannot, or an empty text. */
    static String open(String dataDir, String gameData, String logFile, String language, boolean headless) {
        try {
            Path folder = Files.createDirectories(Path.of(dataDir).toAbsolutePath());
            folderLock = FileChannel.open(folder.resolve(".lock"), CREATE, WRITE);
            if (folderLock.tryLock() == null) return "Another game is already running on the data folder " + folder;
            current = new Host(folder, Path.of(gameData), language, headless);
            if (!logFile.isEmpty()) HostLog.open(Path.of(logFile));
            return "";
        } catch (PropertyStore.Unreadable e) {
            return e.getMessage();
        } catch (IOException | InvalidPathException e) {
            return "The game cannot use its files: " + Disk.describe(e);
        }
    }

    static void close() throws IOException {
        current = null;
        HostLog.close();
        if (folderLock != null) folderLock.close();
        folderLock = null;
    }

    /** Delivers what was queued before this call; what the game asks meanwhile is answered next time. */
    static void deliver() {
        Queue<Runnable> answers = get().answers;
        try {
            for (int due = answers.size(); due > 0; due--) answers.remove().run();
        } finally {
            if (!answers.isEmpty()) Desktop.wake();
        }
    }

    static void answerDialog(int id, int button, String text) {
        get().dialogs.answer(id, button, text);
    }

    static void setFocused(boolean focused) {
        GameActivity.onWindowFocusChanged(focused);
    }
}
