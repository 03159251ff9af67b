#pragma once

#include <map>
#include <string>
#include <string_view>

/// Texts by key, in one language.
using TextTable = std::map<std::string, std::string>;

/// Reads one column of tab-separated text whose first row names the languages: that of `language`, else "en", else
/// the first. The first row of a key wins, and a row that lacks the column is skipped.
TextTable parseTextTable(std::string_view bytes, const std::string& language);

/// A cell of the display-text table as it is shown: "#" breaks the line, and control characters are dropped.
std::string toDisplayText(const std::string& cell);
