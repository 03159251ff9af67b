/*
 * Loads the whole text into a tree first, then walks it in document order and turns nodes into
 * delegate calls.
 */
#include "engine/core/SaxParser.h"

#include <pugixml.hpp>

namespace engine {
namespace {

void enter(pugi::xml_node node, SaxDelegate& delegate) {
    // With the parse flags used below, the tree holds only elements, plain text and CDATA, so what
    // is not an element is text.
    if (node.type() != pugi::node_element) {
        delegate.text(node.value());
        return;
    }
    SaxDelegate::Attributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes())
        attributes.emplace_back(attribute.name(), attribute.value());
    delegate.startElement(node.name(), attributes);
}

} // namespace

bool SaxParser::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                              pugi::encoding_utf8))
        return false;

    // A loop, not recursion: a deeply nested document must not exhaust the stack.
    for (pugi::xml_node node = document.first_child(); node;) {
        enter(node, m_delegate);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs, closing elements, until a node has a next sibling. With b alone inside a, b
        // closes, then a, and the document's null parent ends the walk.
        for (; node; node = node.parent()) {
            if (node.type() == pugi::node_element)
                m_delegate.endElement(node.name());
            if (node.next_sibling())
                break;
        }
        node = node.next_sibling();
    }
    return true;
}

} // namespace engine
