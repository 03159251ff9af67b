#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

/// Functions over byte strings that hold UTF-8 text. Invalid UTF-8 is neither repaired nor refused.
class StringUtil {
public:
    static constexpr unsigned long kNoPosition = static_cast<unsigned long>(-1);

    StringUtil() = delete;

    /// Stored records and other players rely on these exact values.
    static int GetHashCode(const std::string& text);
    /// Removes every byte of `set`, wherever it stands.
    static std::string TrimString(const std::string& text, const std::string& set);
    /// The number of characters.
    static int GetStringCount(const std::string& text);
    /// The first n - 1 characters and, unless that leaves nothing, the suffix (also when nothing was cut).
    static std::string TruncateString(const std::string& text, unsigned long n, const std::string& suffix);
    /// Puts `ch` between runs of n - 1 characters.
    static std::string InsertChar(const std::string& text, unsigned long n, char ch);

    /// Copies the next token from `start` on into `out`, which has room for `limit` characters, and gives the
    /// position after it; `kNoPosition` when there is no more, or the token reaches position `limit`.
    static unsigned long ExtractToken(const std::string& text, const std::string& delimiters, char* out,
                                      unsigned long limit, unsigned long start);
    static unsigned long ExtractToken(const std::wstring& text, const std::wstring& delimiters, wchar_t* out,
                                      unsigned long limit, unsigned long start);
    /// Appends the non-empty tokens that end before position 2048. True when `tokens` holds any afterwards.
    static bool Split(const std::string& text, const std::string& delimiters, std::vector<std::string>& tokens);
    static bool Split(const std::wstring& text, const std::wstring& delimiters, std::vector<std::wstring>& tokens);

    /// Reads a colour written like "255.189.32"; black when it has fewer than three numbers.
    static engine::Color GetColorByString(const std::string& text);

    // The chat's hooks for filtering and for code pages. On this platform each gives an unchanged copy.
    static std::string OnFilterByWhiteList(const std::string& text) { return text; }
    static std::string UTF8toACP(const char* text) { return text ? text : ""; }
    static std::string ACPtoUTF8(const char* text) { return text ? text : ""; }
};
