#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace NxChatManager {

/// The forbidden-word filter. Words are compared byte for byte.
class SlangInfo {
public:
    /// A start (inclusive) and an end (exclusive), in bytes.
    using Range = std::pair<unsigned long, unsigned long>;

    virtual ~SlangInfo() = default;

    /// Adds the table's values as words. True when the filter holds any word afterwards.
    bool LoadSlangs(const std::map<std::string, std::string>& table);
    bool IsEmpty() const { return m_buckets.empty(); }

    /// Whether any forbidden word occurs in the text.
    bool FindSlang(const std::string& text) const;
    /// Stores where the words stand in the first `count` entries of `ranges`, which never shrinks.
    /// When there is none, gives false and touches neither.
    bool FindSlang(const std::string& text, std::vector<Range>& ranges, unsigned long& count) const;

    /// An outgoing line as it is sent: cut at spaces, commas, colons and semicolons, every byte of a forbidden word
    /// turned into "*", and joined by single spaces. The result is always valid UTF-8.
    std::string MaskLine(const std::string& line) const;

private:
    const std::vector<std::string>& WordsStartingWith(char byte) const;

    /// The words by the hash of their first byte, in load order.
    std::map<int64_t, std::vector<std::string>> m_buckets;
};

} // namespace NxChatManager
