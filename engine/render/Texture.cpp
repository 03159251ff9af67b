#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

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
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    return texture;
}

Ref<Texture> Texture::deferred(int width, int height, float scale, std::function<Ref<Texture>()> make) {
    Ref<Texture> texture = new Texture;
    texture->m_width = width;
    texture->m_height = height;
    texture->m_scale = scale;
    texture->m_make = std::move(make);
    return texture;
}

void Texture::makeIfDeferred() {
    if (!m_make)
        return;
    if (const Ref<Texture> made = std::exchange(m_make, {})()) {
        std::swap(m_name, made->m_name);
        m_opaque = made->m_opaque;
    }
}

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
    Renderer::shared().flush();
    glBindTexture(GL_TEXTURE_2D, glName());
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
}

} // namespace engine
