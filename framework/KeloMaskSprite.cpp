/*
 * Draws a sprite whose picture masks its front children, through the stencil or a render texture.
 * The setters only record the mode and let go of the texture when it is not needed; each visit
 * then picks the route anew. Render textures come from a pool on the running scene, matched by
 * size. While one is being drawn into, it stays in a file-wide list, so that a mask sprite nested
 * among the children takes another.
 */
#include "framework/KeloMaskSprite.h"

#include "engine/core/Containers.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/ClipDrawing.h"
#include "framework/KeloStencil.h"

#include <algorithm>

using engine::Renderer;
using engine::RenderTexture;

namespace {

/// The textures being drawn into right now, which a mask sprite nested in them must not use.
std::vector<const RenderTexture*> g_busyTextures;

bool isBusy(const RenderTexture* texture) {
    return std::ranges::find(g_busyTextures, texture) != g_busyTextures.end();
}

/// Null while no scene runs.
engine::Array* texturePool() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene)
        return nullptr;
    // A missing entry, or one of another type, is replaced by a fresh array, which is what makes
    // the unchecked cast below valid.
    if (!dynamic_cast<engine::Array*>(scene->userObject(KeloMaskSprite::kTexturePoolKey)))
        scene->setUserObject(engine::make<engine::Array>(), KeloMaskSprite::kTexturePoolKey);
    return static_cast<engine::Array*>(scene->userObject(KeloMaskSprite::kTexturePoolKey));
}

} // namespace

KeloMaskSprite* KeloMaskSprite::create() {
    return engine::create<KeloMaskSprite>();
}

KeloMaskSprite* KeloMaskSprite::create(const std::string& file) {
    return createWithTexture(engine::TextureCache::shared().load(file));
}

KeloMaskSprite* KeloMaskSprite::create(const std::string& file, const engine::Rect& rect) {
    return createWithTexture(engine::TextureCache::shared().load(file), rect);
}

KeloMaskSprite* KeloMaskSprite::createWithTexture(engine::Texture* texture) {
    return texture ? createWithSpriteFrame(engine::make<engine::Frame>(texture)) : nullptr;
}

KeloMaskSprite* KeloMaskSprite::createWithTexture(engine::Texture* texture, const engine::Rect& rect) {
    return texture ? createWithSpriteFrame(engine::make<engine::Frame>(texture, rect)) : nullptr;
}

KeloMaskSprite* KeloMaskSprite::createWithSpriteFrame(engine::Frame* frame) {
    KeloMaskSprite* sprite = frame ? create() : nullptr;
    if (sprite)
        sprite->setFrame(frame);
    return sprite;
}

KeloMaskSprite* KeloMaskSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::FrameCache::shared().frame(name));
}

// Switching on only raises the flag, and the texture is chosen in the next visit, from the size
// the sprite has then.
void KeloMaskSprite::setUseMask(bool use) {
    m_useMask = use;
    if (use)
        m_maskRefreshNeeded = true;
    else
        holdTexture(nullptr);
}

// Switching off needs no flag, because renderIntoTexture fetches a texture whenever none is held.
void KeloMaskSprite::setUseStencilMask(bool use) {
    m_useStencilMask = use;
    if (use)
        holdTexture(nullptr);
}

void KeloMaskSprite::setFrame(engine::Frame* frame) {
    m_maskRefreshNeeded = true;
    Sprite::setFrame(frame);
}

void KeloMaskSprite::visit(Renderer& renderer) {
    if (!isVisible())
        return;
    const engine::TransformScope transformed(renderer, transform());
    // The stencil wins when both modes are on, and a lone front sprite goes this way even in
    // render-texture mode.
    if (m_useStencilMask || masksOneSprite()) {
        drawThroughStencil(renderer);
    } else if (m_useMask) {
        renderIntoTexture();
        clip::visitBackChildren(*this, renderer);
        draw(renderer);
    } else {
        drawContent(renderer);
    }
}

void KeloMaskSprite::draw(Renderer& renderer) {
    if (!m_useMask) {
        Sprite::draw(renderer);
    } else if (m_display) {
        m_display->setBlend(blend());
        m_display->draw(renderer);
    }
}

/// A single sprite is not worth a render texture.
bool KeloMaskSprite::masksOneSprite() {
    // Sorting puts the highest z-order last, so when exactly one child is in front, back() is that
    // child: with -2, -1 and 3 it is the one at 3. The count also keeps back() from being called
    // on an empty list.
    sortChildren();
    const auto isInFront = [](const Node* child) { return child->zOrder() >= 0; };
    return std::ranges::count_if(children(), isInFront) == 1 && dynamic_cast<Sprite*>(children().back().get());
}

void KeloMaskSprite::visitFrontChildren(Renderer& renderer) {
    sortChildren();
    const auto front = std::ranges::find_if(children(), [](const Node* child) { return child->zOrder() >= 0; });
    clip::visitChildrenFrom(front - children().begin(), *this, renderer);
}

void KeloMaskSprite::drawThroughStencil(Renderer& renderer) {
    // Drawn before the scissor and the stencil are set up, so that neither cuts them.
    clip::visitBackChildren(*this, renderer);
    // The scissor takes the larger extent on each axis: a 100x40 picture on an 80x60 sprite gives
    // 100x60. Without a frame the picture counts as empty.
    const engine::Rect picture = engine::Rect::of({}, frame() ? frame()->size : engine::Size{});
    const engine::Rect covered{0, 0, std::max(picture.width, size().width),
                               std::max(picture.height, size().height)};
    const engine::ScissorScope scissor(renderer, clip::scissorAround(covered, renderer));
    KeloStencil stencil;
    if (!stencil.begin_before_draw_mask())
        return;
    engine::Shader* own = shader();
    setShader(clip::alphaTestShader(0));
    // The base method is called by name because the override would draw m_display, not the
    // picture, when m_useMask is on.
    Sprite::draw(renderer);
    setShader(own);
    stencil.process_before_draw_child();
    visitFrontChildren(renderer);
    stencil.end();
}

void KeloMaskSprite::holdTexture(RenderTexture* texture) {
    m_renderTexture = texture;
    m_display = texture ? texture->makeSprite() : nullptr;
}

void KeloMaskSprite::takeTextureFromPool() {
    // Whole numbers let sprites of nearly one size share a texture: 100.7x50.2 and 100.1x50.9 both
    // ask for 100x50.
    const engine::Size wanted{std::trunc(size().width), std::trunc(size().height)};
    const auto suits = [&](const RenderTexture* texture) {
        return texture && texture->size() == wanted && !isBusy(texture);
    };
    if (suits(m_renderTexture))
        return;
    engine::Array* pool = texturePool();
    for (size_t i = 0; pool && i < pool->size(); ++i)
        if (suits(pool->at<RenderTexture>(i)))
            return holdTexture(pool->at<RenderTexture>(i));

    // Without an area no texture is held, and draw then shows nothing in mask mode. Without a
    // running scene the new texture is not pooled and stays with this sprite.
    const bool hasArea = wanted.width > 0 && wanted.height > 0;
    holdTexture(hasArea ? RenderTexture::withSize(wanted) : nullptr);
    if (pool && m_renderTexture)
        pool->append(m_renderTexture);
}

void KeloMaskSprite::renderIntoTexture() {
    // The exchange stands first so that the flag is cleared whichever condition holds. A held
    // texture can be busy when an outer mask sprite of the same size is drawing into it.
    if (std::exchange(m_maskRefreshNeeded, false) || !m_renderTexture || isBusy(m_renderTexture))
        takeTextureFromPool();
    // A reference of its own keeps the target alive through the capture, even if m_renderTexture
    // changes meanwhile.
    const engine::Ref<RenderTexture> target = m_renderTexture;
    if (!target)
        return;

    // The texture has a stencil buffer of its own, in which no level is open.
    const int outerLayer = std::exchange(KeloStencil::g_currentLayer, KeloStencil::kNoLayer);
    g_busyTextures.push_back(target);
    // Makes getParent() give null, so that a walk up the parents ends at this sprite during the
    // capture.
    m_drawingIntoTexture = true;
    target->capture(m_clearStart, [this](Renderer& renderer) {
        visitFrontChildren(renderer);
        if (texture())
            texture()->setSmooth(true);
        const engine::Blend own = blend();
        // The picture adds no colour and scales what is already there by its alpha: 0.8 under an
        // alpha of 0.5 becomes 0.4. The children must therefore be drawn first.
        setBlend({engine::Blend::Zero, engine::Blend::SrcAlpha});
        Sprite::draw(renderer);
        setBlend(own);
    });
    m_drawingIntoTexture = false;
    g_busyTextures.pop_back();
    KeloStencil::g_currentLayer = outerLayer;
}
