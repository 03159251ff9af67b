/*
 * These tests fix the contract of the small string helpers and of the type-aware format function.
 * The helpers work on bytes and change ASCII letters only. The formatter must follow printf for
 * matching patterns and still give a defined result when pattern and arguments disagree.
 */
#include "framework/strutil.h"

#include <gmock/gmock.h>

using namespace strutil;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Strutil, TrimsAndFoldsOnlyAscii) {
    EXPECT_EQ(trim("  a b\n"), "a b");
    EXPECT_EQ(trim(" \t\n\v\f\r"), "");
    EXPECT_EQ(trimLeft(" \xA0 a "), "\xA0 a ");
    EXPECT_EQ(trimRight(" a "), " a");
    // The backquote and the brace are the neighbours of a and z in ASCII, so a range that is one
    // too wide would show here.
    EXPECT_EQ(toUpper("`az{é"), "`AZ{é");
    EXPECT_EQ(toLower("@AZ[É"), "@az[É");
    EXPECT_TRUE(equalsIgnoreCase("onClick", "ONCLICK"));
    EXPECT_FALSE(equalsIgnoreCase("é", "É"));
}

TEST(Strutil, RepeatsReplacesAndTestsEnds) {
    EXPECT_EQ(repeat('-', 3), "---");
    EXPECT_EQ(repeat("ab", -2), "");
    // Inserted text is not searched again; otherwise this replacement would never end.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_FALSE(endsWith("ab", "abc"));
}

TEST(Strutil, TokensAreNeverEmpty) {
    EXPECT_THAT(split(" a,,b , ", ","), ElementsAre(" a", "b ", " "));
    EXPECT_THAT(split("", ","), IsEmpty());

    Tokenizer tokenizer("a\t b-c\n");
    ASSERT_TRUE(tokenizer.nextToken());
    EXPECT_EQ(tokenizer.getToken(), "a");
    ASSERT_TRUE(tokenizer.nextToken());
    // A failed step leaves the last token in place. The separators belong to each call, so after
    // the reset "-" alone divides the text.
    EXPECT_FALSE(tokenizer.nextToken());
    EXPECT_EQ(tokenizer.getToken(), "b-c");
    tokenizer.reset();
    ASSERT_TRUE(tokenizer.nextToken("-"));
    EXPECT_EQ(tokenizer.getToken(), "a\t b");
}

TEST(Format, FollowsPrintf) {
    EXPECT_EQ(format("%s has %d%%", std::string("Clovie"), 42), "Clovie has 42%");
    EXPECT_EQ(format("%02d:%+d|%-4d|%4s|%-4s|%.2s", 7, 7, 7, "ab", "ab", "abc"), "07:+7|7   |  ab|ab  |ab");
    // 1.25 is exact in binary and lies halfway, so it rounds to the even digit, 1.2.
    EXPECT_EQ(format("%.1f %g %e", 1.25f, 0.5, 100.0), "1.2 0.5 1.000000e+02");
    EXPECT_EQ(format("%x %u %lld %zu %c", 255, -1, INT64_MIN, SIZE_MAX, 'q'),
              "ff 4294967295 -9223372036854775808 18446744073709551615 q");
    EXPECT_EQ(format("%*d|%.*f", 3, 1, 2, 1.0), "  1|1.00");
    EXPECT_EQ(format("%2$s: %1$03d", 5, "gold"), "gold: 005");
    EXPECT_EQ(format("<%s>", std::string(5000, 'x')).size(), 5002u);
}

TEST(Format, SurvivesPatternsThatDoNotFitTheArguments) {
    // The argument's own type decides what is printed when it does not suit the conversion.
    EXPECT_EQ(format("%s %d %f %d %s", 5, "five", 5, 5.9, 0.5), "5 five 5.000000 5 0.5");
    EXPECT_EQ(format("%d %s %9$s", 1), "1 %s %9$s");
    // Unsupported conversions are copied as they stand and use up no argument, so %d still gets
    // the 1.
    EXPECT_EQ(format("%n%hn%p %d", 1), "%n%hn%p 1");
    EXPECT_EQ(format("100%", 1), "100%");
    EXPECT_EQ(format("%s", "%s%n"), "%s%n");
    EXPECT_EQ(format("[%s]", static_cast<const char*>(nullptr)), "[]");
    // A number too large for an integer is written as floating point instead of being cast.
    EXPECT_EQ(format("%d", 1e300), "1e+300");
    EXPECT_EQ(format("%99999999999d", 1).size(), 1024u);
    // Sign, 309 digits, point, and a precision capped at 1024.
    EXPECT_EQ(format("%.99999999999f", -1e308).size(), 1u + 309 + 1 + 1024);
}
