/*
 * Loads tables of texts from XML and looks them up by key. loadXml merges the given file first and
 * then its variant for the language, so translated entries replace the defaults and untranslated
 * ones remain. Each merge parses into a fresh collector and copies its entries over only when the
 * whole parse succeeds. Loading adds to what the table already holds.
 */
#include "framework/KeloLocalizedString.h"

#include "engine/core/Files.h"
#include "engine/core/SaxParser.h"
#include "framework/KeloUtil.h"
#include "framework/strutil.h"

#include <algorithm>

namespace {

constexpr const char* kStringElement = "string";
// In the file these are two characters, a backslash and a letter or quote.
constexpr std::pair<const char*, const char*> kEscapes[] = {{"\\n", "\n"}, {"\\t", "\t"}, {"\\'", "'"}};

/// Collects the entries of one file.
class KeloLocalizedStringDictMaker : public engine::SaxDelegate {
public:
    void startElement(const std::string& name, const Attributes& attributes) override {
        if (name != kStringElement)
            return;
        // Files any text still waiting under its old key before m_key changes.
        store();
        m_insideString = true;
        const auto key = std::ranges::find(attributes, "name", &Attributes::value_type::first);
        if (key != attributes.end())
            m_key = key->second;
    }

    void endElement(const std::string& name) override {
        if (name != kStringElement)
            return;
        store();
        m_insideString = false;
    }

    /// Entities and CDATA sections cut a text into pieces, perhaps in the middle of an escape.
    void text(const std::string& piece) override {
        // Skips what stands between the entries, such as line breaks and indentation.
        if (m_insideString)
            m_text += piece;
    }

    std::map<std::string, std::string> entries;

private:
    void store() {
        std::string text = std::exchange(m_text, {});
        // An empty element makes no entry, so an empty translation leaves the default text in
        // place.
        if (text.empty())
            return;
        // Escapes are replaced only now that the text is whole, since a piece may end between the
        // backslash and its letter.
        for (const auto& [escape, character] : kEscapes)
            text = strutil::replaceAll(text, escape, character);
        entries[m_key] = text;
    }

    bool m_insideString = false;
    std::string m_key, m_text;
};

} // namespace

KeloLocalizedString* KeloLocalizedString::sharedInstance() {
    // It is not deleted, so texts obtained from it remain usable while static objects are
    // destroyed at exit.
    static auto* const instance = new KeloLocalizedString;
    return instance;
}

std::unique_ptr<KeloLocalizedString> KeloLocalizedString::createFromXml(const std::string& file,
                                                                        const char* language) {
    auto table = std::make_unique<KeloLocalizedString>();
    table->loadXml(file, language);
    return table;
}

void KeloLocalizedString::loadXml(const std::string& file, const char* language) {
    merge(file);
    const std::string code = language ? language : KeloUtil::getCurrentLanguageCode();
    const size_t dot = file.rfind('.');
    // With the code "de", `text/strings.xml` is followed by `text/strings-de.xml`. An empty code
    // or a name without a dot loads just the file itself.
    if (!code.empty() && dot != std::string::npos)
        merge(std::string(file).insert(dot, "-" + code));
}

void KeloLocalizedString::merge(const std::string& file) {
    KeloLocalizedStringDictMaker maker;
    const auto xml = engine::files::read(file);
    // A file that cannot be read or parsed leaves the table as it was.
    if (xml && engine::SaxParser(maker).parse(*xml))
        for (const auto& [key, text] : maker.entries)
            m_texts[key] = text;
}

const char* KeloLocalizedString::getString(const std::string& key) const {
    const auto entry = m_texts.find(key);
    // The pointer belongs to the table and may dangle once a later load replaces this entry. A
    // missing key gives null, not an empty text.
    return entry == m_texts.end() ? nullptr : entry->second.c_str();
}
