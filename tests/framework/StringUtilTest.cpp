/*
 * These tests pin down how StringUtil hashes, measures, cuts and splits text and reads colours
 * from it. The inputs mix one- to four-byte characters and sit on the edges of the limits, where
 * counting bytes and counting characters give different results.
 */
#include "framework/StringUtil.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(StringUtil, HashKeepsItsStoredValues) {
    EXPECT_EQ(StringUtil::GetHashCode(""), 31);
    EXPECT_EQ(StringUtil::GetHashCode("a"), 6847478);
    EXPECT_EQ(StringUtil::GetHashCode("abc"), -1022625355);
    EXPECT_EQ(StringUtil::GetHashCode("\xE3"), 18024124);
    // Hashing stops at the first zero byte, so this equals the hash of "a".
    EXPECT_EQ(StringUtil::GetHashCode(std::string("a\0b", 3)), 6847478);
}

TEST(StringUtil, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(StringUtil::GetStringCount("é한😀a"), 4);
    // A limit of 4 keeps three characters, whatever their length in bytes. The ending is added
    // even to "ab", where nothing is cut.
    EXPECT_EQ(StringUtil::TruncateString("é한😀abc", 4, "..."), "é한😀...");
    EXPECT_EQ(StringUtil::TruncateString("ab", 10, "..."), "ab...");
    EXPECT_EQ(StringUtil::TruncateString("ab", 1, "..."), "");
    // The break goes before every third character, so lines hold two.
    EXPECT_EQ(StringUtil::InsertChar("ab한글efg", 3, '\n'), "ab\n한글\nef\ng");
    EXPECT_EQ(StringUtil::InsertChar("ab", 0, '-'), "-a-b");
    // Listed characters are removed inside the text too, not just at its ends.
    EXPECT_EQ(StringUtil::TrimString("a b\tc", " \t"), "abc");
}

TEST(StringUtil, SplitAppendsTokensThatEndBeforeTheLimit) {
    std::vector<std::string> tokens;
    EXPECT_FALSE(StringUtil::Split("   ", " ", tokens));
    EXPECT_TRUE(StringUtil::Split("app::domain::0012:", "::", tokens));
    // This token ends at 2047 and is kept; "out" would end at 2048 and is dropped, though the call
    // still returns true.
    EXPECT_TRUE(StringUtil::Split(std::string(2045, ' ') + "in", " ", tokens));
    EXPECT_TRUE(StringUtil::Split(std::string(2045, ' ') + "out", " ", tokens));
    EXPECT_TRUE(StringUtil::Split(std::string(9000, 'x') + " late", " ", tokens));
    EXPECT_THAT(tokens, ElementsAre("app", "domain", "0012", "in"));

    std::vector<std::wstring> wide;
    StringUtil::Split(L" a  한 ", L" ", wide);
    EXPECT_THAT(wide, ElementsAre(L"a", L"한"));
}

TEST(StringUtil, ReadsColours) {
    const auto channels = [](const char* text) {
        const auto color = StringUtil::GetColorByString(text);
        return std::vector<int>{color.r, color.g, color.b};
    };
    EXPECT_THAT(channels("255.189.32"), ElementsAre(255, 189, 32));
    // Channels wrap to a byte: 300 becomes 44 and -1 becomes 255. "x7" reads as 0, and the fourth
    // number is ignored.
    EXPECT_THAT(channels("300 x7/-1,9"), ElementsAre(44, 0, 255));
    EXPECT_THAT(channels("1,2"), ElementsAre(0, 0, 0));
}
