package zz.velbrook.host;

import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/** Writes one JSON line for each call into the host. */
public final class HostLog {
    /** Stands in the place of an argument that must not be written down. */
    public static final String SECRET = null;

    private static PrintStream out;

    private HostLog() {}

    static void open(Path file) throws IOException {
        out = new PrintStream(Files.newOutputStream(file), true, StandardCharsets.UTF_8);
    }

    static void close() {
        if (out != null) out.close();
        out = null;
    }

    /** Records that the calling method was called with these arguments. */
    public static void call(Object... args) {
        if (out == null) return;
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String name = caller.getClassName().substring(caller.getClassName().lastIndexOf('.') + 1);
        out.print("{\"class\":" + Json.of(name) + ",\"method\":" + Json.of(caller.getMethodName())
                + ",\"args\":" + Json.of(args) + "}\n");
    }
}
