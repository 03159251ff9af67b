#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

/// Loads each picture file once.
class TextureCache {
public:
    static TextureCache& shared();

    /// Null, with a log line, when the file is missing or no picture.
    Texture* load(const std::string& file);
    bool contains(const std::string& file) const { return m_textures.contains(file); }
    /// Decodes, all at once, the deferred pictures that something holds.
    void decodeInUse();
    /// Frees the textures that nothing else holds.
    void purgeUnused();
    void clear() { m_textures.clear(); }

private:
    std::unordered_map<std::string, Ref<Texture>> m_textures;
};

} // namespace engine
