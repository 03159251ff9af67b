/*
 * Checks how the parser cuts text into rows and cells. One table of cases is read from memory and
 * again from a file through the same helper, so both sources must agree. Further tests cover
 * rewinding, skipped rows and the messages for input that cannot be opened.
 */
#include "platform/csv_parser.h"

#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

using Rows = std::vector<csv_parser::Row>;

// Settings are applied after the input is opened and before the first row is read.
Rows readAll(csv_parser& reader, enclosure_type_t type) {
    reader.set_enclosed_char('"', type);
    reader.set_field_term_char('\t');
    // A zero leaves the tab in force, since the cases still split at tabs.
    reader.set_field_term_char(0);
    Rows rows;
    while (reader.has_more_rows())
        rows.push_back(reader.get_row());
    return rows;
}

} // namespace

TEST(CsvParser, CutsTheSameRowsFromMemoryAndFromAFile) {
    const struct {
        enclosure_type_t type;
        std::string text;
        Rows rows;
    } cases[] = {
        {ENCLOSURE_OPTIONAL, "a\tb\n\na\t\nlast\tcell", {{"a", "b"}, {""}, {"a", ""}, {"last", "cell"}}},
        {ENCLOSURE_OPTIONAL, "\"\"\t\"q\"\t\"open\tshut\"\t\"\n", {{"", "q", "\"open", "shut\"", "\""}}},
        {ENCLOSURE_OPTIONAL, "a\0x\tb\r\n\n"s, {{"a", "b\r"}, {""}}},
        {ENCLOSURE_OPTIONAL, "", {{}}},
        {ENCLOSURE_NONE, "\"a\"\tb\n", {{"\"a\"", "b"}}},
        {ENCLOSURE_REQUIRED, "x\"a\tb\"y\"c\\\"d\"\"open\n", {{"a\tb", "c\\\"d", "open\n"}}},
        {ENCLOSURE_REQUIRED, "no\tcells\nhalf\"open", {{"no\tcells\n"}, {"half\"open"}}},
    };
    TempDir folder;
    const std::string path = folder.path() / "table.tsv";
    for (const auto& [type, text, rows] : cases) {
        csv_parser reader;
        reader.initWithBuffer(text.data(), text.size());
        EXPECT_EQ(readAll(reader, type), rows) << text;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the parser opens it.
        std::ofstream(path) << text;
        ASSERT_TRUE(reader.init(path.c_str()));
        EXPECT_EQ(readAll(reader, type), rows) << text;
    }
}

TEST(CsvParser, RewindsAnOpenFileAndSkipsRows) {
    FILE* file = std::tmpfile();
    std::fputs("one\ntwo\nthree\n", file);
    csv_parser reader;
    // Minus two skips two rows, just as two would. The skipped rows are not counted by rowsRead.
    reader.dropFirstRows(-2);
    ASSERT_TRUE(reader.init(file));
    EXPECT_EQ(readAll(reader, ENCLOSURE_NONE), Rows{{"three"}});
    EXPECT_EQ(reader.rowsRead(), 1);
}

TEST(CsvParser, ReportsInputThatCannotBeOpened) {
    csv_parser reader;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(reader.init(""));
    EXPECT_FALSE(reader.init("/no/such/file"));
    EXPECT_FALSE(reader.init(static_cast<FILE*>(nullptr)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Fatal error : invalid input file \n"
              "Fatal error : unable to open input file /no/such/file\n"
              "Fatal error : unable to open input file from file pointer\n");
    // After a failed start the parser yields an empty row and reports no more.
    EXPECT_TRUE(reader.get_row().empty());
    EXPECT_FALSE(reader.has_more_rows());
}
