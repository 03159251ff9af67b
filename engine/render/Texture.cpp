/*
 * Wraps a GL texture that is either made at once from pixels or stands in for a picture still to
 * be decoded. A deferred one knows its size from the start and becomes real when its GL name or
 * its opacity is first asked for. Decoding ahead fills in only the pixels, possibly on other
 * threads; the GL work waits for that first request.
 */
#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {

Ref<Texture> Texture::fromPixels(int width, int height, const uint8_t* rgba, float scale, bool opaque) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (width < 1 || height < 1 || width > limit || height > limit)
        return nullptr;

    Ref<Texture> texture = new Texture;
    texture->m_width = width;
    texture->m_height = height;
    texture->m_scale = scale;
    texture->m_opaque = opaque;
    glGenTextures(1, &texture->m_name);
    glBindTexture(GL_TEXTURE_2D, texture->m_name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // OpenGL ES 2 needs clamping for sizes that are not powers of two, and a filter without
    // mipmaps because none are made. With GL's defaults the texture could not be sampled.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    return texture;
}

Ref<Texture> Texture::fromPicture(const Picture& picture, float scale) {
    if (picture.pixels.empty())
        return nullptr;
    return fromPixels(picture.width, picture.height, reinterpret_cast<const uint8_t*>(picture.pixels.data()), scale,
                      picture.opaque);
}

Ref<Texture> Texture::deferred(int width, int height, float scale, std::function<Picture()> decode) {
    Ref<Texture> texture = new Texture;
    texture->m_width = width;
    texture->m_height = height;
    texture->m_scale = scale;
    texture->m_decode = std::move(decode);
    return texture;
}

void Texture::decodeTogether(std::vector<Texture*> textures) {
    std::erase_if(textures, [](const Texture* texture) { return !texture->m_decode || texture->m_decoded; });
    if (textures.empty())
        return;
    // Hands each index to exactly one thread, and a thread that finishes early simply takes the
    // next.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index; (index = next++) < textures.size();)
            textures[index]->m_decoded = textures[index]->m_decode();
    };
    constexpr size_t kMostThreads = 8;
    // The hardware count may be 0 when it is unknown, hence the lower bound.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
    // One fewer, because the calling thread works too: three pictures on eight cores take two
    // workers. They are declared last so that they are joined before the counter and the list they
    // use go away.
    std::vector<std::jthread> workers(std::min(threads, textures.size()) - 1);
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
    work();
}

void Texture::makeIfDeferred() {
    if (!m_decode)
        return;
    // Uses the pixels decoded ahead if there are any, and otherwise decodes now, on the calling
    // thread.
    const Picture picture = m_decoded ? *std::exchange(m_decoded, {}) : m_decode();
    // Cleared whatever the outcome, so a picture that fails is not tried again; its name stays 0.
    m_decode = {};
    if (const Ref<Texture> made = fromPicture(picture, m_scale)) {
        // Swapping leaves the temporary texture with the name 0, so its destructor does not delete
        // the one taken over.
        std::swap(m_name, made->m_name);
        m_opaque = made->m_opaque;
    }
}

// Opacity is known only from the pixels, so a deferred picture has to be decoded for it.
bool Texture::isOpaque() {
    makeIfDeferred();
    return m_opaque;
}

unsigned Texture::glName() {
    makeIfDeferred();
    return m_name;
}

Texture::~Texture() {
    glDeleteTextures(1, &m_name);
}

void Texture::setSmooth(bool smooth) {
    if (std::exchange(m_smooth, smooth) == smooth)
        return;
    // Queued quads may use this texture and must be drawn with the old filter.
    Renderer::shared().flush();
    glBindTexture(GL_TEXTURE_2D, glName());
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
}

} // namespace engine
