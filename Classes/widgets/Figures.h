/*
 * Writes an integer with a comma before each group of three digits.
 */
#pragma once

#include <cctype>
#include <string>

/// 1500 reads "1,500", in every language.
inline std::string withThousandsCommas(int number) {
    std::string text = std::to_string(number);
    // Works from the right. The digit test keeps a comma from following a minus sign: -500 stays
    // -500, while -1500 becomes -1,500.
    for (auto place = std::ssize(text) - 3; place > 0 && std::isdigit(text[place - 1]); place -= 3)
        text.insert(place, ",");
    return text;
}
