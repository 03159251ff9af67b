#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Shader;

/// An element of the scene tree. Its own coordinates have their origin at the bottom left of its rectangle; its
/// position says where its anchor lies in its parent. Make nodes with `engine::create<T>()`.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- Placement

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);
    /// The point it turns and scales around, as fractions of its size: (0, 0) for a plain node, the centre for
    /// sprites.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    /// When set (layers and scenes), the position places the bottom left corner instead of the anchor.
    bool isPlacedByCorner() const { return m_placedByCorner; }
    void setPlacedByCorner(bool byCorner);
    /// Unscaled. Virtual so that a node may work its size out when first asked.
    virtual Size size() const { return m_size; }
    virtual void setSize(Size size);

    /// From its own coordinates to its parent's.
    const Affine& transform() const;
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// Its rectangle in its own, its parent's and the world's coordinates.
    Rect localBounds() const { return Rect::of({}, size()); }
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect worldBounds() const { return worldTransform().apply(localBounds()); }

    /// Whether what lies outside its rectangle is cut off.
    virtual bool hasClippingArea() const { return false; }
    /// Whether a point in its own coordinates is cut off by itself or by an ancestor.
    virtual bool checkClipped(Vec2 local) const;
    /// True while it is being dragged, so that the buttons in it do not fire.
    virtual bool isScrolling() const { return false; }

    // --- Look

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    /// Visible itself, and so are all its ancestors.
    bool isShown() const;
    /// Called with the new state whenever the visibility changes.
    void setVisibilityListener(std::function<void(bool)> listener) { m_visibilityListener = std::move(listener); }
    /// A tint; the alpha is ignored in favour of the opacity.
    Color color() const { return m_color; }
    virtual void setColor(Color color);
    uint8_t opacity() const { return m_color.a; }
    virtual void setOpacity(uint8_t opacity) { m_color.a = opacity; }
    /// Whether its children fade with it (the default) and are tinted with it (not the default).
    void setSharesOpacity(bool shares) { m_sharesOpacity = shares; }
    void setSharesColor(bool shares) { m_sharesColor = shares; }
    /// Tint and opacity with the ancestors' share, not premultiplied.
    Color drawnColor() const;
    /// Null for a node that draws nothing. Shaders live for the whole run.
    Shader* shader() const { return m_shader; }
    void setShader(Shader* shader) { m_shader = shader; }

    // --- Tree

    virtual Node* getParent() const { return m_parent; }
    /// In the order of adding until `sortChildren` (which drawing calls) puts them in z order.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    /// Adds with the child's own z-order and tag, or with those given. Null is ignored; a child of another node
    /// moves.
    void add(Node* child);
    void add(Node* child, int z);
    void add(Node* child, int z, int tag);
    /// The child stays alive until the end of the frame. `stop` also ends the actions and timers in its subtree.
    void remove(Node* child, bool stop = true);
    void removeAll(bool stop = true);
    /// Removes it from its parent, if any.
    void detach(bool stop = true);
    /// The first direct child with that tag.
    Node* child(int tag) const;
    int zOrder() const { return m_z; }
    /// Also puts it on top of the siblings of that z-order.
    void setZOrder(int z);
    void sortChildren();
    /// The children in z order, left as they are: a node that draws them in the order of adding keeps it.
    std::vector<Node*> childrenInZOrder() const;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void addTagStr(const std::string& tag);
    bool hasTagStr(const std::string& tag) const;
    void removeTagStr(const std::string& tag);
    void clearTagStrs() { m_tagStrs.clear(); }
    const std::vector<std::string>& getTagStrs() const { return m_tagStrs; }

    /// Objects attached under a key. Under the empty key a layout's root carries its timelines. Null removes.
    Object* userObject(const std::string& key = {}) const;
    void setUserObject(Ref<Object> object, const std::string& key = {});

    // --- Life on the stage. Each step reaches a node once and in this order; overrides call the base.

    bool isOnStage() const { return m_stage != Stage::Off; }
    virtual void onEnterStage();
    virtual void onTransitionFinished();
    virtual void onExitStart();
    virtual void onExitStage();
    /// Ends all actions and timers in the subtree.
    virtual void stopAll();

    // --- Time. Actions and timers run only while it is on the stage.

    /// `tag` names the action for `stopAction` and `hasAction`.
    void run(Ref<Action> action, int tag = kNoTag);
    void stopAction(int tag);
    void stopActions();
    bool hasAction(int tag) const;
    size_t actionCount() const;
    Timers& timers() { return m_timers; }
    /// Has `update` called every frame.
    void startUpdates();
    void stopUpdates();
    virtual void update(float /*dt*/) {}
    /// Holds or continues its own actions and timers.
    void setPaused(bool paused);

    // --- Drawing

    /// Draws the subtree: applies the transform, then `drawContent`. Nothing while hidden.
    virtual void visit(Renderer& renderer);
    /// Draws the node alone, in its own coordinates.
    virtual void draw(Renderer& /*renderer*/) {}

protected:
    /// The children of negative z-order, the node itself, then the other children.
    void drawContent(Renderer& renderer);
    /// Where `add` ends up; a container overrides it to hand children on to an inner node.
    virtual void insert(Node* child);

private:
    enum class Stage : uint8_t { Off, Entered, Settled, Leaving };

    /// Equal z-orders stand in the order of arrival.
    static std::pair<int, uint64_t> stackingKey(const Node* node);
    void advanceActions(float dt);
    void notifyChildren(bool (*isDue)(Stage), void (Node::*step)());

    Vec2 m_position, m_scale{1, 1}, m_anchor;
    Size m_size;
    float m_rotation = 0;
    mutable Affine m_transform;
    mutable bool m_transformStale = false;
    bool m_placedByCorner = false, m_visible = true, m_sharesOpacity = true, m_sharesColor = false;
    bool m_childrenSorted = true;
    Stage m_stage = Stage::Off;
    Color m_color;
    Shader* m_shader = nullptr;

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    int m_z = 0, m_tag = kNoTag;
    uint64_t m_arrival = 0;
    std::vector<std::string> m_tagStrs;
    std::vector<std::pair<std::string, Ref<Object>>> m_userObjects;
    std::function<void(bool)> m_visibilityListener;

    std::vector<std::shared_ptr<ActionRun>> m_actions;
    Timers m_timers{this, true}, m_actionTimer{this, true};
};

} // namespace engine
