/*
 * Checks the word filter in two steps: finding listed words as byte ranges, and masking those
 * ranges in a line to be sent. Searching is case-sensitive and finds words inside others, and
 * masking always has to give valid UTF-8.
 */
#include "chat/SlangInfo.h"

#include <gmock/gmock.h>

using NxChatManager::SlangInfo;
using testing::ElementsAre;
using testing::Pair;

TEST(SlangInfo, FindsWordsAndTheirRanges) {
    SlangInfo filter;
    EXPECT_FALSE(filter.LoadSlangs({{"1", ""}}));
    EXPECT_TRUE(filter.LoadSlangs({{"1", "bad"}, {"2", "badword"}}));
    EXPECT_TRUE(filter.FindSlang("a badword"));
    EXPECT_FALSE(filter.FindSlang("bob BAD"));

    std::vector<SlangInfo::Range> ranges;
    unsigned long count = 0;
    ASSERT_TRUE(filter.FindSlang("a badwordxbad", ranges, count));
    // Ranges are byte offsets with the end excluded. "bad" covers 2 to 5 and "badword" 2 to 9 from
    // the same start.
    EXPECT_THAT(ranges, ElementsAre(Pair(2, 5), Pair(2, 9), Pair(10, 13)));
    EXPECT_FALSE(filter.FindSlang("bob", ranges, count));
    EXPECT_EQ(count, 3u);
    ASSERT_TRUE(filter.FindSlang("xbad", ranges, count));
    EXPECT_EQ(count, 1u);
    // The vector is reused and does not shrink: the new hit overwrites the first entry and two old
    // ones remain. Only the first `count` entries are valid.
    EXPECT_THAT(ranges, ElementsAre(Pair(1, 4), Pair(2, 9), Pair(10, 13)));
}

TEST(SlangInfo, MasksEveryByteOfOverlappingRangesAndGivesValidText) {
    SlangInfo filter;
    // The last entry is the second byte of "é" (C3 A9). Masking it strands C3, which becomes
    // U+FFFD in front of the star. Stars count bytes, so the six bytes of "바보" give six.
    filter.LoadSlangs({{"1", "badword"}, {"2", "bad"}, {"3", "ba"}, {"4", "바보"}, {"5", "\xA9"}});
    const std::pair<const char*, const char*> cases[] = {
        {"hi,  there;", "hi there"},
        {"badwordbadx", "**********x"},
        {"xbadybad ok", "x***y*** ok"},
        {"너 바보야", "너 ******야"},
        {" ,:;", ""},
        {"café", "caf\uFFFD*"},
        {"cut \xF0\x9F", "cut \uFFFD"},
    };
    for (const auto& [line, sent] : cases)
        EXPECT_EQ(filter.MaskLine(line), sent);
}
