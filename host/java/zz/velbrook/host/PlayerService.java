package zz.velbrook.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The player service, on local files. An account's copy of the player record is "&lt;account&gt;.json" and its other
 * meta values are in "&lt;account&gt;.meta.json".
 */
public final class PlayerService {
    public static final String DEVICE = "device";
    public static final String FACEBOOK = "facebook";
    private static final String RECORD_KEY = "player_info";

    public final PushEvents events;
    private final Path folder;
    private String account;

    PlayerService(Path folder) throws IOException {
        this.folder = Files.createDirectories(folder);
        events = new PushEvents(folder.resolve("events.json"));
    }

    /** The account that is logged in, or null. */
    public String account() {
        return account;
    }

    /** True when the service has no record of the account yet. */
    public boolean logIn(String account) {
        this.account = account;
        return !Files.exists(recordFile(account));
    }

    public void logOut() {
        account = null;
    }

    /** An account's meta as a JSON object: the one value of a request key, or all for the bare app id. */
    public String getMeta(String account, String request) throws IOException {
        Map<String, String> meta = readObject(metaFile(account));
        // A damaged record counts as none, so that the game replaces it with its own.
        String record = Disk.read(recordFile(account));
        if (Json.members(record) != null) meta.put(RECORD_KEY, record);
        String key = keyOf(request);
        if (!key.isEmpty()) meta.keySet().removeIf(name -> !name.equals(key));
        return Json.object(meta);
    }

    public void setMeta(String request, String value) throws IOException {
        String key = keyOf(request);
        if (key.isEmpty() || value == null) throw new IOException("no key or no value");
        if (key.equals(RECORD_KEY)) {
            setRecord(value);
            return;
        }
        Map<String, String> meta = readObject(metaFile(account));
        boolean structured = Json.members(value) != null || Json.elements(value) != null;
        meta.put(key, structured ? value : Json.of(value));
        Disk.write(metaFile(account), Json.object(meta));
    }

    public void clearMeta(String request) throws IOException {
        String key = keyOf(request);
        if (key.isEmpty() || key.equals(RECORD_KEY)) Files.deleteIfExists(recordFile(required(account)));
        Map<String, String> meta = readObject(metaFile(account));
        if (meta.keySet().removeIf(name -> key.isEmpty() || name.equals(key)))
            Disk.write(metaFile(account), Json.object(meta));
    }

    /** The counter's value, after adding one if asked to. */
    public int counter(String name, boolean increase) throws IOException {
        Path file = folder.resolve("counters.json");
        Map<String, String> counters = readObject(file);
        String stored = counters.getOrDefault(name, "");
        int value = stored.matches("\\d{1,9}") ? Integer.parseInt(stored) : 0;
        if (increase) {
            counters.put(String.valueOf(name), Json.of(++value));
            Disk.write(file, Json.object(counters));
        }
        return value;
    }

    private void setRecord(String record) throws IOException {
        if (Json.members(record) == null) throw new IOException("not a player record");
        Disk.write(recordFile(required(account)), record);
        // Each start merges the device's copy first. Left behind, it would bring back all that was spent since.
        if (!account.equals(DEVICE)) Disk.write(recordFile(DEVICE), record);
    }

    private Path recordFile(String account) {
        return folder.resolve(account + ".json");
    }

    private Path metaFile(String account) throws IOException {
        return folder.resolve(required(account) + ".meta.json");
    }

    private static String required(String account) throws IOException {
        if (account == null) throw new IOException("not logged in");
        return account;
    }

    /** A request key is the app id, then a slash and the key unless all are meant. */
    private static String keyOf(String request) {
        int slash = request.indexOf('/');
        return slash < 0 ? "" : request.substring(slash + 1);
    }

    private static Map<String, String> readObject(Path file) throws IOException {
        Map<String, String> members = Json.members(Disk.read(file));
        return members != null ? members : new LinkedHashMap<>();
    }
}
