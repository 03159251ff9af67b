#include "engine/render/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL_image.h>
#include <memory>
#include <span>

namespace engine {
namespace {
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Returns whether all the pixels are opaque.
bool premultiply(std::span<Color> pixels) {
    bool opaque = true;
    for (Color& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        opaque = false;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return opaque;
}

Ref<Texture> decode(const std::string& file) {
    const std::string path = files::resolve(file);
    Surface picture(path.empty() ? nullptr : IMG_Load(path.c_str()), SDL_FreeSurface);
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32)
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!picture)
        return nullptr;
    const bool opaque = premultiply({static_cast<Color*>(picture->pixels), size_t(picture->w) * picture->h});
    return Texture::fromPixels(picture->w, picture->h, static_cast<uint8_t*>(picture->pixels), files::scaleOf(file),
                               opaque);
}
} // namespace

TextureCache& TextureCache::shared() {
    static auto* instance = new TextureCache;
    return *instance;
}

Texture* TextureCache::load(const std::string& file) {
    if (const auto found = m_textures.find(file); found != m_textures.end())
        return found->second;
    Ref<Texture> texture = decode(file);
    if (!texture) {
        log::error("TextureCache", "cannot load the picture \"%s\"", file.c_str());
        return nullptr;
    }
    return m_textures[file] = texture;
}

void TextureCache::purgeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->refCount() == 1; });
}

} // namespace engine
