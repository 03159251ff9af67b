/*
 * Reads plist atlases into a table of frame positions and creates the frames on demand. Loading a
 * sheet only parses text and stores entries in points; asking for a frame loads its texture and
 * keeps the result in the entry. Purging drops such results but keeps the entries, while clearing
 * forgets the entries and the loaded sheets together.
 */
#include "engine/render/FrameCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <cstdio>
#include <pugixml.hpp>

namespace engine {
namespace {
constexpr const char* kTag = "FrameCache";

/// In a plist dictionary each value follows its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (entry.child_value() == key)
            return entry.next_sibling();
    }
    return {};
}

/// False also for what is not a number.
bool isPlausible(Vec2 pixels) {
    // Both signs pass, up to 65536. A NaN fails because every comparison with it is false.
    constexpr float kFarthest = 1 << 16;
    return std::abs(pixels.x) <= kFarthest && std::abs(pixels.y) <= kFarthest;
}

std::optional<Vec2> readPair(pugi::xml_node value) {
    Vec2 pair;
    // Blanks in the pattern match any amount of white space, including none: "{3, -4}" gives 3 and
    // -4. The closing brace is not checked.
    const int count = std::sscanf(value.child_value(), " {%f ,%f", &pair.x, &pair.y);
    return count == 2 && isPlausible(pair) ? std::optional(pair) : std::nullopt;
}

std::optional<Rect> readRect(pugi::xml_node value) {
    Rect r;
    // "{{2,4},{30,40}}" gives x 2, y 4, width 30 and height 40. Fewer than four numbers or a
    // negative length give no rectangle.
    const int count = std::sscanf(value.child_value(), " { {%f ,%f } , {%f ,%f", &r.x, &r.y, &r.width, &r.height);
    const bool sound = isPlausible(r.origin()) && isPlausible({r.width, r.height}) && r.width >= 0 && r.height >= 0;
    return count == 4 && sound ? std::optional(r) : std::nullopt;
}
} // namespace

FrameCache& FrameCache::shared() {
    // Never deleted, so no frames or textures are released by static destructors at exit.
    static auto* instance = new FrameCache;
    return *instance;
}

bool FrameCache::loadSheet(const std::string& plist) {
    if (m_sheets.contains(plist))
        return true;
    pugi::xml_document document;
    // An unreadable file becomes empty text, which fails to parse and takes the same error path as
    // a malformed one.
    const bool parsed = document.load_string(files::read(plist).value_or("").c_str());
    const pugi::xml_node root = document.child("plist").child("dict"), frames = valueOf(root, "frames");
    const std::string picture = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    if (!parsed || !frames || picture.empty()) {
        log::error(kTag, "cannot load the sheet \"%s\"", plist.c_str());
        return false;
    }

    // The file counts in pixels and the entries in points: at scale 2, the rectangle
    // {{2,4},{30,40}} is stored as 1, 2, 15, 20.
    const float scale = files::scaleOf(plist);
    for (const pugi::xml_node key : frames.children("key")) {
        const pugi::xml_node fields = key.next_sibling();
        const std::optional<Rect> rect = readRect(valueOf(fields, "frame"));
        if (!rect) {
            log::error(kTag, "the frame \"%s\" of \"%s\" has no rectangle", key.child_value(), plist.c_str());
            continue;
        }
        const Vec2 size = readPair(valueOf(fields, "sourceSize")).value_or(Vec2{rect->width, rect->height}) / scale;
        // A name that another sheet already used is overwritten, and its cached frame is let go. A
        // missing size falls back to the rectangle's, a missing offset to zero.
        m_entries[key.child_value()] = {
            files::sibling(plist, picture),
            {rect->x / scale, rect->y / scale, rect->width / scale, rect->height / scale},
            readPair(valueOf(fields, "offset")).value_or(Vec2{}) / scale,
            {size.x, size.y},
            nullptr};
    }
    // Reached even if some frames were skipped; a sheet that failed as a whole is not recorded, so
    // the next call reads it again.
    m_sheets.insert(plist);
    return true;
}

Frame* FrameCache::frame(const std::string& name) {
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        log::error(kTag, "no loaded sheet has the frame \"%s\"", name.c_str());
        return nullptr;
    }
    Entry& entry = found->second;
    // If the texture does not load, the entry stays empty and null is returned, so a later call
    // tries again.
    if (!entry.frame) {
        if (Texture* texture = TextureCache::shared().load(entry.textureFile))
            entry.frame = make<Frame>(texture, entry.rect, entry.offset, entry.size);
    }
    return entry.frame;
}

void FrameCache::purgeUnused() {
    for (auto& [name, entry] : m_entries) {
        // A count of one means that the cache's own reference is the last.
        if (entry.frame && entry.frame->refCount() == 1)
            entry.frame.reset();
    }
}

void FrameCache::clear() {
    m_entries.clear();
    // Must go along with the entries, or `loadSheet` would take a sheet for loaded whose frames
    // are gone.
    m_sheets.clear();
}

} // namespace engine
