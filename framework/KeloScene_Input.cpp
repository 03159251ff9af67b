/*
 * Takes touches and the back key for the scene and turns touches into hook calls. A touch is tied
 * to the node it began on, and its later phases go to that node wherever the finger moves.
 * Registration follows both the transitions and the enabled flags, and losing it for touches
 * cancels those under way.
 */
#include "framework/KeloScene.h"

#include "engine/core/Device.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/KeloUtil.h"

using engine::Node;
using engine::Ref;
using engine::Touch;
using engine::Vec2;

namespace {

constexpr int kTouchPriority = 1;
// A sixth of an inch, which is 50 pixels at 300 dpi.
constexpr float kClickInches = 12.f / 72;

/// The touchable node that answers for a point in the coordinates of `node`: the topmost and innermost. A node's
/// descendants answer with it, which is what `candidate` carries down.
Node* findTouchedNode(Node& node, Vec2 point, Node* candidate) {
    if (!node.isVisible())
        return nullptr;
    if (node.hasTagStr(KeloScene::kTouchableTag))
        candidate = &node;
    // Children are tried from last to first and before the node's own rectangle, so a child that
    // sticks out of its parent can still be hit.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child)
        if (Node* found = findTouchedNode(**child, (*child)->transform().inverse().apply(point), candidate))
            return found;
    // Without a touchable node on the path the candidate is null, and the search goes on to the
    // siblings behind.
    return KeloUtil::isPositionInsideNode(&node, point) && !node.checkClipped(point) ? candidate : nullptr;
}

bool stayedInPlace(const Touch& touch) {
    const Vec2 moved = touch.point() - touch.startPoint(), scale = engine::Director::shared().frameScale();
    return Vec2{moved.x * scale.x, moved.y * scale.y}.length() < engine::device().dpi * kClickInches;
}

// The reference keeps the command alive if a hook binds another in its place.
Ref<KeloCommand> boundCommand(const Node& node, const char* key) {
    return dynamic_cast<KeloCommand*>(node.userObject(key));
}

} // namespace

void KeloScene::onTransitionFinished() {
    m_takesInput = true;
    updateTouchRegistration();
    updateKeypadRegistration();
    Scene::onTransitionFinished();
}

void KeloScene::onExitStart() {
    m_takesInput = false;
    updateTouchRegistration();
    updateKeypadRegistration();
    Scene::onExitStart();
}

void KeloScene::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) != enabled)
        updateTouchRegistration();
}

void KeloScene::setKeypadEnabled(bool enabled) {
    if (std::exchange(m_keypadEnabled, enabled) != enabled)
        updateKeypadRegistration();
}

void KeloScene::updateTouchRegistration() {
    if (m_takesInput && m_touchEnabled) {
        engine::TouchDispatcher::shared().add(this, kTouchPriority, true);
        return;
    }
    engine::TouchDispatcher::shared().remove(this);
    // The ends of these touches will not be heard.
    for (const auto& [id, press] : std::map(m_presses))
        touchCancelled(*press.touch);
}

void KeloScene::updateKeypadRegistration() {
    if (m_takesInput && m_keypadEnabled)
        engine::KeypadDispatcher::shared().add(this);
    else
        engine::KeypadDispatcher::shared().remove(this);
}

void KeloScene::keyBackClicked() {
    if (m_keypadEnabled)
        engine::Director::shared().leaveScene();
}

Ref<Node> KeloScene::pressedNode(const Touch& touch) const {
    const auto press = m_presses.find(touch.id());
    Node* node = press == m_presses.end() ? nullptr : press->second.node.get();
    return node && node->isOnStage() ? node : nullptr;
}

bool KeloScene::touchBegan(Touch& touch) {
    // Without multi-touch, a second finger is refused until the first press has ended.
    if (!m_touchEnabled || (!m_multiTouchEnabled && !m_presses.empty()))
        return false;
    const Ref<Node> node = findTouchedNode(*this, toLocal(touch.point()), nullptr);
    if (!node)
        return false;
    // Stored before the hooks run, so that one which switches touches off finds this press and
    // cancels it.
    m_presses[touch.id()] = {&touch, node.get()};
    onTouchEvent(node, touch, kBegan);
    if (const auto command = boundCommand(*node, kTouchDownKey))
        onTouchDownEvent(node, command, touch);
    return true;
}

void KeloScene::touchMoved(Touch& touch) {
    if (const auto node = pressedNode(touch))
        onTouchEvent(node, touch, kMoved);
}

void KeloScene::touchEnded(Touch& touch) {
    const auto node = pressedNode(touch);
    // Erased after the lookup, which needs the entry, and before the hooks, for which the touch is
    // already over.
    m_presses.erase(touch.id());
    if (!node)
        return;
    onTouchEvent(node, touch, kEnded);
    const auto click = boundCommand(*node, kClickKey);
    // The search starts at the node itself, so a touchable descendant under the finger answers
    // instead and there is no click.
    if (click && stayedInPlace(touch) && findTouchedNode(*node, node->toLocal(touch.point()), node) == node)
        onClickEvent(node, click, touch);
    if (const auto fling = boundCommand(*node, kFlingKey))
        onFlingEvent(node, fling, touch);
}

void KeloScene::touchCancelled(Touch& touch) {
    const auto node = pressedNode(touch);
    m_presses.erase(touch.id());
    if (node)
        onTouchEvent(node, touch, kCancelled);
}
