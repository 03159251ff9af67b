/*
 * Collects the styles that a layout may use and merges them into the properties of its nodes.
 * loadStyles has to run before the first merge; it goes through the common file, the imports and
 * then the document, so a later style replaces an earlier one of the same name as a whole. merge
 * walks a description's styles depth first and adds the description itself last.
 */
#include "engine/layout/Builder.h"

#include "engine/core/Files.h"

namespace engine::layout {
namespace {

constexpr const char* kCommonStyles = "ui/styles.lyti";
constexpr int kDeepestStyle = 8;

/// The elements of a list, or a lone value; nothing for null.
std::vector<const Json*> oneOrMany(const Json* value) {
    std::vector<const Json*> values;
    if (value && value->IsArray())
        for (const Json& element : value->GetArray())
            values.push_back(&element);
    else if (value)
        values.push_back(value);
    return values;
}

} // namespace

bool Builder::loadStyles(const Json& document) {
    std::vector<std::string> imports;
    // The common file may be absent, whereas a missing import fails the layout.
    if (files::exists(kCommonStyles))
        imports.push_back(kCommonStyles);
    for (const Json* name : oneOrMany(member(document, "import")))
        imports.emplace_back(view(*name));
    for (const std::string& file : imports) {
        // m_styles will point into this document after the variable is gone; the cache in loadFile
        // keeps it alive.
        const auto imported = loadFile(file);
        if (!imported)
            return fail("cannot import \"" + file + "\"");
        if (!addStyles(*imported))
            return false;
    }
    return addStyles(document);
}

bool Builder::addStyles(const Json& document) {
    const Json* styles = member(document, "styles");
    if (!styles)
        return spend(1);
    if (!styles->IsObject())
        return fail("\"styles\" is not an object");
    for (const auto& style : styles->GetObject())
        m_styles[view(style.name)] = &style.value;
    return spend(1 + styles->MemberCount());
}

bool Builder::merge(const Json& description, Properties& properties, int depth) {
    if (!description.IsObject())
        return fail("a node or a style is not an object");
    // A node has depth 0, so chains of up to eight styles pass. Styles that name each other in a
    // circle end here.
    if (depth > kDeepestStyle)
        return fail("a style includes itself");
    if (!spend(1 + description.MemberCount()))
        return false;
    for (const Json* name : oneOrMany(member(description, "style"))) {
        const auto style = m_styles.find(view(*name));
        if (style == m_styles.end())
            return fail("unknown style \"" + std::string(view(*name)) + "\"");
        if (!merge(*style->second, properties, depth + 1))
            return false;
    }
    properties.merge(description);
    // Done once, for the node, after the nested styles have added their own "style" entries.
    if (depth == 0)
        properties.take("style");
    return true;
}

} // namespace engine::layout
