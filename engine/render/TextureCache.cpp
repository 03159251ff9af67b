#include "engine/render/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Renderer.h"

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
        if (pixel.a == 0) {
            pixel = {0, 0, 0, 0};
            continue;
        }
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return opaque;
}

Ref<Texture> decodePicture(const std::string& path, float scale) {
    Surface picture(path.empty() ? nullptr : IMG_Load(path.c_str()), SDL_FreeSurface);
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32)
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!picture)
        return nullptr;
    const bool opaque = premultiply({static_cast<Color*>(picture->pixels), size_t(picture->w) * picture->h});
    return Texture::fromPixels(picture->w, picture->h, static_cast<uint8_t*>(picture->pixels), scale, opaque);
}

Ref<Texture> loadPicture(const std::string& file) {
    const auto decode = [file, path = files::resolve(file), scale = files::scaleOf(file)] {
        Ref<Texture> texture = decodePicture(path, scale);
        if (!texture)
            log::error("TextureCache", "cannot load the picture \"%s\"", file.c_str());
        return texture;
    };
    // Decoding would be most of the work of a run that fills no pixels, and that needs only the sizes.
    const auto size = Renderer::shared().isFilling() ? std::nullopt : peekPictureSize(files::resolve(file));
    return size ? Texture::deferred(size->width, size->height, files::scaleOf(file), decode) : decode();
}
} // namespace

TextureCache& TextureCache::shared() {
    static auto* instance = new TextureCache;
    return *instance;
}

Texture* TextureCache::load(const std::string& file) {
    if (const auto found = m_textures.find(file); found != m_textures.end())
        return found->second;
    const Ref<Texture> texture = loadPicture(file);
    if (!texture)
        return nullptr;
    return m_textures[file] = texture;
}

void TextureCache::purgeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->refCount() == 1; });
}

} // namespace engine
