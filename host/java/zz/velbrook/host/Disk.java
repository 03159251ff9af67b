package zz.velbrook.host;

import static java.nio.file.StandardOpenOption.CREATE_NEW;
import static java.nio.file.StandardOpenOption.READ;
import static java.nio.file.StandardOpenOption.WRITE;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.StandardCharsets;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** Text files that survive a crash or a full disk. */
public final class Disk {
    private Disk() {}

    /** The file's text; null only when there surely is no such file. */
    static String read(Path file) throws IOException {
        try {
            return Files.readString(file);
        } catch (NoSuchFileException e) {
            if (Files.exists(file, LinkOption.NOFOLLOW_LINKS)) throw e; // a link that leads nowhere
            return null;
        }
    }

    /** Afterwards the file holds the old text or the new one, never a part of either. */
    static void write(Path file, String text) throws IOException {
        Path temporary = file.resolveSibling(".writing");
        Files.deleteIfExists(temporary);
        try {
            try (FileChannel out = FileChannel.open(temporary, CREATE_NEW, WRITE)) {
                ByteBuffer bytes = ByteBuffer.wrap(text.getBytes(StandardCharsets.UTF_8));
                while (bytes.hasRemaining()) out.write(bytes);
                out.force(true);
            }
            Files.move(temporary, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            Files.deleteIfExists(temporary);
            throw e;
        }
        try (FileChannel folder = FileChannel.open(file.getParent(), READ)) {
            folder.force(true);
        }
    }

    /** The trouble, in words for the player. */
    public static String describe(Exception e) {
        if (e instanceof CharacterCodingException) return "not UTF-8 text";
        if (e instanceof AccessDeniedException) return e.getMessage() + ": permission denied";
        if (e instanceof NoSuchFileException) return e.getMessage() + ": no such file or folder";
        if (e instanceof FileAlreadyExistsException) return e.getMessage() + ": not a folder";
        return e.getMessage();
    }
}
