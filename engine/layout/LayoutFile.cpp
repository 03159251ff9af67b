/*
 * Parses layout text into JSON documents and keeps those that came from files for the whole run.
 * loadFile asks its cache first and otherwise hands the text to parseText, which also serves
 * layouts in memory. Both give null after a log line, and a document that gets through has an
 * object as its root.
 */
#include "engine/layout/LayoutFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <unordered_map>

namespace engine::layout {

std::shared_ptr<const rapidjson::Document> loadFile(const std::string& path) {
    // By full path, since the language decides which file a name stands for.
    static std::unordered_map<std::string, std::shared_ptr<const rapidjson::Document>> parsed;
    const std::string fullPath = files::resolve(path);
    if (const auto known = parsed.find(fullPath); known != parsed.end())
        return known->second;

    const auto text = files::read(path);
    if (!text) {
        log::error("layout", "%s: cannot be read", path.c_str());
        return nullptr;
    }
    auto document = parseText(*text, path);
    // Only a success is kept, so a broken file is read and logged again at the next attempt.
    // Entries are not removed, so pointers into these documents stay valid, but a file changed
    // later is not read again.
    if (document)
        parsed.emplace(fullPath, document);
    return document;
}

std::shared_ptr<const rapidjson::Document> parseText(std::string_view text, const std::string& name) {
    // Iterative, so that no depth of nesting exhausts the stack.
    constexpr unsigned kFlags =
        rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag | rapidjson::kParseIterativeFlag;
    auto document = std::make_shared<rapidjson::Document>();
    document->Parse<kFlags>(text.data(), text.size());
    if (document->HasParseError()) {
        const auto line = 1 + std::ranges::count(text.substr(0, document->GetErrorOffset()), '\n');
        log::error("layout", "%s:%td: %s", name.c_str(), line,
                   rapidjson::GetParseError_En(document->GetParseError()));
        return nullptr;
    }
    if (!document->IsObject()) {
        log::error("layout", "%s: the root is not an object", name.c_str());
        return nullptr;
    }
    return document;
}

// Gives the first of several equal names, and null for a value that is no object.
const Json* member(const Json& object, std::string_view name) {
    if (object.IsObject())
        for (const auto& entry : object.GetObject())
            if (view(entry.name) == name)
                return &entry.value;
    return nullptr;
}

} // namespace engine::layout
