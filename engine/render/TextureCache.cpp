/*
 * Keeps one texture for each picture name, so that a repeated request returns the same object. A
 * miss resolves the name to a path and either decodes at once or, when the renderer fills no
 * pixels and the size can be read alone, builds a deferred texture that carries its decoding
 * function along. Decoding tries libpng for .png names, falls back to SDL_image, and ends by
 * premultiplying the colours. The map holds one reference to each texture, and both the purge and
 * the decoding of pictures in use judge by the count above that one.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Renderer.h"

#include <SDL_image.h>
#include <memory>
#include <mutex>
#include <png.h>
#include <span>

namespace engine {
namespace {
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Returns whether all the pixels are opaque.
bool premultiply(std::span<Color> pixels) {
    // Stays true only if every alpha is 255; a single translucent pixel settles it.
    bool opaque = true;
    for (Color& pixel : pixels) {
        if (pixel.a == 255)
            continue;
        opaque = false;
        if (pixel.a == 0) {
            pixel = {0, 0, 0, 0};
            continue;
        }
        // Adding 127 before dividing rounds to the nearest value: 200 at alpha 128 gives 25727 /
        // 255 = 100. The product is computed as int, so it cannot overflow the byte.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return opaque;
}

// An empty pixel list is the sign of failure, which `decodePicture` tests before it tries the
// other decoder.
Texture::Picture decodePng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Texture::Picture picture;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        // Set after the header is read, because reading it stores the file's own format here.
        // libpng then converts to four bytes a pixel, matching `Color`.
        image.format = PNG_FORMAT_RGBA;
        picture.pixels.resize(size_t(image.width) * image.height);
        if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
            picture.width = int(image.width);
            picture.height = int(image.height);
        } else {
            // A failed read may have filled part of the buffer; clearing it keeps half a picture
            // from passing as a success.
            picture.pixels.clear();
        }
    }
    png_image_free(&image);
    return picture;
}

/// Any other kind, through SDL_image, which is not safe on several threads at once.
Texture::Picture decodeOther(const std::string& path) {
    static std::mutex mutex;
    // Held until the return, so loading, conversion and copying are all serialized.
    const std::lock_guard lock(mutex);
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine. If the conversion fails,
    // the surface becomes null and the picture stays empty.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Texture::Picture picture;
    if (!surface)
        return picture;
    picture.width = surface->w;
    picture.height = surface->h;
    // Copied row by row because the pitch may include padding: with a width of 3 and a pitch of 16
    // bytes, row 1 starts at pixel 4, not 3.
    for (int row = 0; row < surface->h; ++row) {
        const auto* line =
            static_cast<const Color*>(surface->pixels) + size_t(row) * surface->pitch / sizeof(Color);
        picture.pixels.insert(picture.pixels.end(), line, line + surface->w);
    }
    return picture;
}

// Reads from `path`, but logs `file`, the name the caller asked for.
Texture::Picture decodePicture(const std::string& file, const std::string& path) {
    Texture::Picture picture;
    if (path.ends_with(".png"))
        picture = decodePng(path);
    if (picture.pixels.empty() && !path.empty())
        picture = decodeOther(path); // also a picture of another kind under a .png name
    if (picture.pixels.empty())
        log::error("TextureCache", "cannot load the picture \"%s\"", file.c_str());
    else
        picture.opaque = premultiply(picture.pixels);
    return picture;
}

Ref<Texture> loadPicture(const std::string& file) {
    const std::string path = files::resolve(file);
    const float scale = files::scaleOf(file);
    // Captures copies of both strings, since a deferred texture may call this long after
    // `loadPicture` has returned.
    auto decode = [file, path] { return decodePicture(file, path); };
    // Decoding would be most of the work of a run that fills no pixels, and that needs only the sizes.
    if (const auto size = Renderer::shared().isFilling() ? std::nullopt : peekPictureSize(path))
        return Texture::deferred(int(size->width), int(size->height), scale, std::move(decode));
    return Texture::fromPicture(decode(), scale);
}
} // namespace

TextureCache& TextureCache::shared() {
    // Never deleted, so no static destructor frees textures at exit; `Director::shutDown` empties
    // the map instead.
    static auto* instance = new TextureCache;
    return *instance;
}

// The key is the name as given, not the resolved path, so a changed resolution folder does not
// affect entries already loaded. A failure is not stored, and the next request tries again. The
// caller gets a plain pointer and must take a reference for the texture to survive `purgeUnused`.
Texture* TextureCache::load(const std::string& file) {
    if (const auto found = m_textures.find(file); found != m_textures.end())
        return found->second;
    const Ref<Texture> texture = loadPicture(file);
    if (!texture)
        return nullptr;
    return m_textures[file] = texture;
}

void TextureCache::decodeInUse() {
    // Plain pointers suffice here, as the map keeps its references throughout.
    std::vector<Texture*> textures;
    for (const auto& [file, texture] : m_textures)
        if (texture->refCount() > 1)
            textures.push_back(texture.get());
    Texture::decodeTogether(std::move(textures));
}

void TextureCache::purgeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->refCount() == 1; });
}

} // namespace engine
