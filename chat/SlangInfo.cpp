/*
 * Finds forbidden words in a text and masks them in outgoing lines. LoadSlangs sorts the words
 * into buckets by first byte, so a search compares only the words of one bucket at each position.
 * MaskLine cuts a line into tokens, searches each one and overwrites the ranges found.
 */
#include "chat/SlangInfo.h"

#include "framework/StringUtil.h"

#include <algorithm>
#include <utf8.h>

namespace NxChatManager {
namespace {

constexpr const char* kSeparators = " ,:;";
constexpr char kMask = '*';

// Two bytes with the same hash would merely share a bucket, since FindSlang compares whole words.
int64_t bucketKey(char firstByte) {
    return StringUtil::GetHashCode(std::string(1, firstByte));
}

} // namespace

// Repeated calls add to the words already held. Empty words are skipped because they have no first
// byte.
bool SlangInfo::LoadSlangs(const std::map<std::string, std::string>& table) {
    for (const auto& [id, word] : table)
        if (!word.empty())
            m_buckets[bucketKey(word.front())].push_back(word);
    return !IsEmpty();
}

const std::vector<std::string>& SlangInfo::WordsStartingWith(char byte) const {
    static const std::vector<std::string> kNone;
    const auto bucket = m_buckets.find(bucketKey(byte));
    return bucket == m_buckets.end() ? kNone : bucket->second;
}

bool SlangInfo::FindSlang(const std::string& text) const {
    std::vector<Range> ranges;
    unsigned long count = 0;
    return FindSlang(text, ranges, count);
}

// Each word matching at a position gets its own range, then the search goes on behind the longest.
// With "ab" and "abcd", the text "xabcde" gives 1-3 and 1-5 and continues at 5, so a word starting
// inside a match is not reported.
bool SlangInfo::FindSlang(const std::string& text, std::vector<Range>& ranges, unsigned long& count) const {
    unsigned long found = 0;
    for (size_t at = 0; at < text.size();) {
        size_t next = at + 1;
        for (const std::string& word : WordsStartingWith(text[at])) {
            if (text.compare(at, word.size(), word) != 0)
                continue;
            if (found == ranges.size())
                ranges.emplace_back();
            ranges[found++] = {at, at + word.size()};
            next = std::max(next, at + word.size());
        }
        at = next;
    }
    if (found > 0)
        count = found;
    return found > 0;
}

std::string SlangInfo::MaskLine(const std::string& line) const {
    std::vector<std::string> tokens;
    StringUtil::Split(line, kSeparators, tokens);

    std::string masked;
    std::vector<Range> ranges;
    for (std::string& token : tokens) {
        // Must start at 0 for each token: FindSlang leaves it alone when nothing is found, and
        // ranges still holds places from earlier tokens.
        unsigned long count = 0;
        FindSlang(token, ranges, count);
        for (unsigned long i = 0; i < count; ++i)
            std::fill(token.begin() + ranges[i].first, token.begin() + ranges[i].second, kMask);
        masked += masked.empty() ? token : ' ' + token;
    }
    // Servers hang up on a client that sends invalid UTF-8.
    return utf8::replace_invalid(masked);
}

} // namespace NxChatManager
