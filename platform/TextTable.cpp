/*
 * Turns tab-separated text into a table for one language, and prepares single cells for display.
 */
#include "platform/TextTable.h"

#include "framework/StringUtil.h"
#include "framework/strutil.h"
#include "platform/csv_parser.h"

namespace {

constexpr const char* kFallbackLanguage = "en";
constexpr size_t kFirstTextColumn = 1;

size_t chooseColumn(const csv_parser::Row& header, const std::string& language) {
    for (const std::string& wanted : {language, std::string(kFallbackLanguage)})
        for (size_t column = header.size(); column-- > 0;)
            if (header[column] == wanted)
                return column;
    return kFirstTextColumn;
}

} // namespace

TextTable parseTextTable(std::string_view bytes, const std::string& language) {
    csv_parser reader;
    reader.initWithBuffer(bytes.data(), bytes.size());
    reader.set_enclosed_char('"', ENCLOSURE_OPTIONAL);
    reader.set_field_term_char('\t');
    reader.set_line_term_char('\n');

    // This consumes the header row, so the loop below starts at the first text.
    const size_t column = chooseColumn(reader.get_row(), language);
    TextTable table;
    while (reader.has_more_rows()) {
        const csv_parser::Row row = reader.get_row();
        // The size check also keeps `front()` away from an empty row.
        if (column < row.size())
            table.emplace(row.front(), row[column]);
    }
    return table;
}

std::string toDisplayText(const std::string& cell) {
    // Trimming comes first, so that a "#" before the line end is seen as the last character:
    // "a#b#\r" becomes "a#b" and then two lines. One trailing "#" is dropped, not more.
    std::string text = StringUtil::TrimString(cell, "\r\n\t");
    if (text.ends_with('#'))
        text.pop_back();
    return strutil::replaceAll(text, "#", "\n");
}
