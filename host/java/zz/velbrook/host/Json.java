package zz.velbrook.host;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;

/** JSON, one level at a time: values stay JSON texts. The JDK has no parser, so the game's does the reading. */
public final class Json {
    private Json() {}

    /** The members of an object; null for any other text. */
    public static Map<String, String> members(String json) {
        String[] parts = Desktop.splitJson(json, true);
        if (parts == null) return null;
        Map<String, String> members = new LinkedHashMap<>();
        for (int i = 0; i < parts.length; i += 2) members.put(parts[i], parts[i + 1]);
        return members;
    }

    /** The elements of an array; null for any other text. */
    public static List<String> elements(String json) {
        String[] parts = Desktop.splitJson(json, false);
        return parts == null ? null : new ArrayList<>(List.of(parts));
    }

    public static String object(Map<String, String> members) {
        StringJoiner json = new StringJoiner(",", "{", "}");
        for (Map.Entry<String, String> member : members.entrySet())
            json.add(of(member.getKey()) + ":" + member.getValue());
        return json.toString();
    }

    public static String array(List<String> elements) {
        return "[" + String.join(",", elements) + "]";
    }

    /** A text, a boolean, a number, null, or an array of these. */
    public static String of(Object value) {
        if (value instanceof String text) return Desktop.quoteJson(text);
        if (value instanceof Double number && !Double.isFinite(number)) return "null";
        if (!(value instanceof Object[] values)) return String.valueOf(value);
        List<String> elements = new ArrayList<>();
        for (Object element : values) elements.add(of(element));
        return array(elements);
    }
}
