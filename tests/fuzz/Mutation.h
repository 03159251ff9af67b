#pragma once

#include <random>
#include <string>

/// Changes of bytes mostly break the syntax, and so test the parsers. These reach what stands behind them.
namespace fuzz {

/// Replaces, repeats or drops one value of a JSON-like text, leaving it well-formed.
void mutateValue(std::string& text, std::minstd_rand& dice);

} // namespace fuzz
