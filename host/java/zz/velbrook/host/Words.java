package zz.velbrook.host;

/** The host's own words in the device's language; English for any language but Korean and Japanese. */
public final class Words {
    private final String language;

    Words(String language) {
        this.language = language;
    }

    public String get(Word word, Object... values) {
        String text = language.equals("ko") ? word.ko : language.equals("ja") ? word.ja : word.en;
        return values.length == 0 ? text : String.format(text, values);
    }
}
