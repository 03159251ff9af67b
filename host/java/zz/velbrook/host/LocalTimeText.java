package zz.velbrook.host;

import java.time.DateTimeException;
import java.time.LocalDateTime;
import java.time.ZoneOffset;

/** Moments of local time written YYYYMMDDhhmmss. */
public final class LocalTimeText {
    private static final int LENGTH = 14;

    private LocalTimeText() {}

    /** Empty for a moment outside the years that four digits can hold. */
    public static String of(double secondsSince1970) {
        if (!(Math.abs(secondsSince1970) < 1e12)) return "";
        long moment = (long) Math.floor(secondsSince1970);
        LocalDateTime t = LocalDateTime.ofEpochSecond(moment + Desktop.utcOffset(moment), 0, ZoneOffset.UTC);
        if (t.getYear() < 0 || t.getYear() > 9999) return "";
        long digits = 1; // a leading digit keeps the zeros in front of an early year
        digits = digits * 10000 + t.getYear();
        for (int field : new int[] {t.getMonthValue(), t.getDayOfMonth(), t.getHour(), t.getMinute(), t.getSecond()})
            digits = digits * 100 + field;
        return Long.toString(digits).substring(1);
    }

    /** Seconds since 1970; NaN for a text that names no moment. */
    public static double parse(String text) {
        if (text == null || text.length() != LENGTH) return Double.NaN;
        try {
            long local = LocalDateTime.of(field(text, 0, 4), field(text, 4, 6), field(text, 6, 8), field(text, 8, 10),
                    field(text, 10, 12), field(text, 12, 14)).toEpochSecond(ZoneOffset.UTC);
            // The offset depends on the moment sought, so it is taken at a first guess of that moment.
            return local - Desktop.utcOffset(local - Desktop.utcOffset(local));
        } catch (NumberFormatException | DateTimeException e) {
            return Double.NaN;
        }
    }

    private static int field(String text, int from, int to) {
        return Integer.parseUnsignedInt(text, from, to, 10);
    }
}
