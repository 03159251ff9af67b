#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Hears the elements and texts of an XML document in the order in which they stand.
class SaxDelegate {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    virtual ~SaxDelegate() = default;
    virtual void startElement(const std::string& name, const Attributes& attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    virtual void text(const std::string& text) = 0;
};

/// Reads UTF-8 XML for a delegate. A document that is not well formed gives false, and the delegate hears none of
/// it.
class SaxParser {
public:
    explicit SaxParser(SaxDelegate& delegate) : m_delegate(delegate) {}

    bool parse(std::string_view xml);

private:
    SaxDelegate& m_delegate;
};

} // namespace engine
