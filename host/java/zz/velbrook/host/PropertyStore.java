package zz.velbrook.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HexFormat;

/** Durable values: one file to a key, holding the value's plain text. */
public final class PropertyStore {
    /** A value is there but cannot be read. Going on would take the player for a new one and overwrite it. */
    static final class Unreadable extends IOException {
        private static final long serialVersionUID = 1;

        Unreadable(Path file, IOException cause) {
            super("The saved data in " + file + " cannot be read (" + Disk.describe(cause)
                    + "). It has been left as it is: repair it, or move it away to start anew.");
        }
    }

    private final Path folder;
    private final Dialogs dialogs;
    private final Words words;
    private boolean broken;
    /** The file whose failed write the player was told of; null again once it has been written. */
    private Path unsaved;

    PropertyStore(Path folder, Dialogs dialogs, Words words) throws IOException {
        this.folder = Files.createDirectories(folder);
        this.dialogs = dialogs;
        this.words = words;
        try (DirectoryStream<Path> files = Files.newDirectoryStream(folder)) {
            for (Path file : files)
                if (!file.getFileName().toString().startsWith(".")) read(file);
        }
    }

    /** Null when nothing is stored under the key. */
    public String get(String key) {
        try {
            return read(fileOf(key));
        } catch (Unreadable e) {
            broken = true;
            Desktop.leave(e.getMessage());
            return null;
        }
    }

    /** A failed write keeps the old value. The player is told once, not at every attempt. */
    public void set(String key, String value) {
        if (broken) return;
        Path file = fileOf(key);
        try {
            Disk.write(file, value == null ? "" : value);
            if (file.equals(unsaved)) unsaved = null;
        } catch (IOException e) {
            if (unsaved != null) return;
            unsaved = file;
            dialogs.notice(words.get(Word.SAVE_FAILED_TITLE), words.get(Word.SAVE_FAILED, Disk.describe(e)));
        }
    }

    private static String read(Path file) throws Unreadable {
        try {
            return Disk.read(file);
        } catch (IOException e) {
            throw new Unreadable(file, e);
        }
    }

    /** Escapes whatever could lead out of the folder or onto the temporary file. */
    private Path fileOf(String key) {
        if (key == null || key.isEmpty()) return folder.resolve("%");
        StringBuilder name = new StringBuilder();
        for (byte b : key.getBytes(StandardCharsets.UTF_8)) {
            boolean plain = b > 0 && Character.isLetterOrDigit(b) || b == '_' || b == '-'
                    || b == '.' && !name.isEmpty();
            if (plain) name.append((char) b);
            else name.append('%').append(HexFormat.of().toHexDigits(b));
        }
        return folder.resolve(name.toString());
    }
}
