#pragma once

#include <string>

/// Makes texts from the network fit for use.
namespace chattext {

/// The number at the start of the text, held to the range of an int; 0 when there is none.
int decimalValue(const std::string& text);
/// Valid UTF-8 of at most `maxBytes`, cut between characters.
std::string clipped(const std::string& text, size_t maxBytes);
/// The same, with a space for each control character except the first `lineFeeds` line feeds.
std::string displayable(const std::string& text, size_t maxBytes, int lineFeeds);

} // namespace chattext
