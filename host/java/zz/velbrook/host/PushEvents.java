package zz.velbrook.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;

/** The push events that wait for the player: a JSON array in a file, from which a claim removes the event. */
public final class PushEvents {
    private static final String WELCOME = """
            [
              {
                "id": 1,
                "desc": {
                  "type": "monster",
                  "title.en": "Welcome gift",
                  "title.ko": "환영 선물",
                  "title.ja": "ようこそギフト",
                  "list": [
                    {"prob": 45, "monster_ids": ["m1", "m3"]},
                    {"prob": 35, "monster_ids": ["m5", "m7"]},
                    {"prob": 15, "monster_ids": ["m8", "m9"]},
                    {"prob": 5, "monster_ids": ["m11"]}
                  ]
                }
              }
            ]
            """;

    private final Path file;

    PushEvents(Path file) {
        this.file = file;
        try {
            if (!Files.exists(file)) Disk.write(file, WELCOME);
        } catch (IOException e) {
            System.err.println("The welcome gift waits for another start: " + Disk.describe(e));
        }
    }

    public String list() throws IOException {
        return Json.array(read());
    }

    /** False when no such event waits. */
    public boolean claim(int id) throws IOException {
        List<String> events = read();
        for (String event : events) {
            Map<String, String> members = Json.members(event);
            if (members != null && Json.of(id).equals(members.get("id"))) {
                events.remove(event);
                Disk.write(file, Json.array(events));
                return true;
            }
        }
        return false;
    }

    private List<String> read() throws IOException {
        String json = Disk.read(file);
        List<String> events = Json.elements(json == null ? "[]" : json);
        if (events == null) throw new IOException(file + " is not a JSON array");
        return events;
    }
}
