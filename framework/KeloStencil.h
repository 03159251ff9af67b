#pragma once

/// One level of clipping through the stencil buffer, for the length of one draw. Level n owns bit n, so eight nest.
/// The order is: begin, draw the mask, `process_before_draw_child`, draw the content, `end`.
class KeloStencil {
public:
    static constexpr int kNoLayer = -1;
    static constexpr int kLastLayer = 7;

    /// The innermost open level.
    static inline int g_currentLayer = kNoLayer;

    /// Opens the next level; what is drawn now only marks it. When all are in use it gives false, and the other
    /// calls do nothing.
    bool begin_before_draw_mask();
    /// What is drawn now shows only inside this mask and every enclosing one.
    void process_before_draw_child();
    void end();
    void drawFullScreenQuadClearStencil();

private:
    /// The GL state from before the level was opened.
    struct Saved {
        bool enabled = false;
        int writeMask = 0, function = 0, reference = 0, valueMask = 0;
        int stencilFail = 0, depthFail = 0, depthPass = 0;
        unsigned char depthWriteMask = 0;
    };

    unsigned m_upToMask = 0;
    Saved m_saved;
    bool m_active = false;
};
