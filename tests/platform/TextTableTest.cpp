/*
 * Checks on literal tables which column and rows `parseTextTable` keeps, and where `toDisplayText`
 * breaks lines.
 */
#include "platform/TextTable.h"

#include <gtest/gtest.h>

TEST(TextTable, ChoosesTheLanguageThenEnglishThenTheFirstColumn) {
    const std::string table = "id\tko\ten\tja\nhi\t안녕\t\"Hello\"\tやあ\n";
    EXPECT_EQ(parseTextTable(table, "ja").at("hi"), "やあ");
    EXPECT_EQ(parseTextTable(table, "fr").at("hi"), "Hello");
    EXPECT_EQ(parseTextTable("id\tko\tja\nhi\t안녕\tやあ", "fr").at("hi"), "안녕");
    EXPECT_TRUE(parseTextTable("", "en").empty());
}

TEST(TextTable, KeepsTheFirstRowOfAKeyAndSkipsShortRows) {
    // `alone` has no tab and is dropped, while `empty` has one and stays with an empty text.
    EXPECT_EQ(parseTextTable("id\ten\na\tfirst\na\tsecond\n\nalone\nempty\t\ncr\tword\r\n", "en"),
              (TextTable{{"a", "first"}, {"empty", ""}, {"cr", "word\r"}}));
}

TEST(TextTable, DisplayTextsBreakAtHashes) {
    // One break at the end is dropped, so `a##` keeps just the first of its two.
    const std::pair<const char*, const char*> cases[] = {{"a#b#c", "a\nb\nc"}, {"a#\r", "a"}, {"#a", "\na"},
                                                         {"a##b", "a\n\nb"},   {"#", ""},     {"a##", "a\n"}};
    for (const auto& [cell, shown] : cases)
        EXPECT_EQ(toDisplayText(cell), shown);
}
