#pragma once

#include <initializer_list>
#include <string>
#include <vector>

/// A text argument on its way to the host: a std::string, a character pointer or null. It owns nothing.
class HostText {
public:
    HostText(const char* text) : m_text(text) {}
    HostText(const std::string& text) : m_text(text.c_str()) {}
    operator const char*() const { return m_text; }

    /// Copies of the texts that stand before the first null.
    static std::vector<std::string> upToNull(std::initializer_list<HostText> texts) {
        std::vector<std::string> list;
        for (const char* text : texts) {
            if (!text)
                break;
            list.emplace_back(text);
        }
        return list;
    }

private:
    const char* m_text;
};
