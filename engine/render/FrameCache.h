#pragma once

#include "engine/render/Frame.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// The frames of the plist atlases, by name. It remembers where each frame lies, so a purged frame comes back by
/// itself when it is asked for, and a sheet's picture is loaded only when one of its frames is.
class FrameCache {
public:
    static FrameCache& shared();

    /// Makes the sheet's frames known; cheap when they already are. False, with a log line, for a bad file.
    bool loadSheet(const std::string& plist);
    /// Null, with a log line, when no loaded sheet has it.
    Frame* frame(const std::string& name);
    bool contains(const std::string& name) const { return m_entries.contains(name); }
    /// Frees the frames that nothing else holds, and with them their hold on textures.
    void purgeUnused();
    void clear();

private:
    struct Entry {
        std::string textureFile;
        Rect rect;
        Vec2 offset;
        Size size;
        Ref<Frame> frame;
    };

    std::unordered_map<std::string, Entry> m_entries;
    std::unordered_set<std::string> m_sheets;
};

} // namespace engine
