#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

/// A sprite whose picture is a mask for its children. In stencil mode (the default) they are cut to its opaque
/// pixels; in render-texture mode (stencil off, use mask on) they are multiplied by its alpha, for soft edges.
/// Children of negative z-order are drawn whole, behind.
class KeloMaskSprite : public engine::Sprite {
public:
    static inline bool g_UseStencilByDefault = true;
    /// The running scene's user object that holds the render textures, which sprites of one size share.
    static constexpr const char* kTexturePoolKey = "@sharedRenderTextureArray";

    // All pooled; null when the picture is missing.
    static KeloMaskSprite* create();
    static KeloMaskSprite* create(const std::string& file);
    static KeloMaskSprite* create(const std::string& file, const engine::Rect& rect);
    static KeloMaskSprite* createWithTexture(engine::Texture* texture);
    static KeloMaskSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect);
    static KeloMaskSprite* createWithSpriteFrame(engine::Frame* frame);
    static KeloMaskSprite* createWithSpriteFrameName(const std::string& name);

    /// Asks for render-texture mode; in either mode it makes touches outside the rectangle count as clipped.
    virtual void setUseMask(bool use);
    /// Whether the render texture is cleared each frame, or drawn over.
    virtual void setClearStart(bool clear) { m_clearStart = clear; }
    virtual void setUseStencilMask(bool use);

    Node* getParent() const override { return m_drawingIntoTexture ? nullptr : Sprite::getParent(); }
    bool hasClippingArea() const override { return m_useMask; }
    /// `setTexture` and `setTextureRect` end up here too.
    void setFrame(engine::Frame* frame) override;
    void visit(engine::Renderer& renderer) override;
    void draw(engine::Renderer& renderer) override;

private:
    bool masksOneSprite();
    void visitFrontChildren(engine::Renderer& renderer);
    void drawThroughStencil(engine::Renderer& renderer);
    void holdTexture(engine::RenderTexture* texture);
    void takeTextureFromPool();
    void renderIntoTexture();

    bool m_useMask = false, m_clearStart = false, m_useStencilMask = g_UseStencilByDefault;
    bool m_maskRefreshNeeded = false, m_drawingIntoTexture = false;
    engine::Ref<engine::RenderTexture> m_renderTexture;
    /// Shows the render texture.
    engine::Ref<engine::Sprite> m_display;
};
