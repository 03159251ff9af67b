// Children, tags, user objects and life on the stage.
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {
// One counter serves all parents. A higher number means a later insertion or z change, which
// orders siblings of equal z.
uint64_t g_arrivals = 0;
}

void Node::add(Node* child) {
    if (child)
        insert(child);
}

void Node::add(Node* child, int z) {
    // The z is set before insertion because insert() compares it with the last child's.
    if (child)
        child->setZOrder(z);
    add(child);
}

void Node::add(Node* child, int z, int tag) {
    if (child)
        child->setTag(tag);
    add(child, z);
}

void Node::insert(Node* child) {
    // Keeps the child alive through the detach, when its old parent's list lets go of it.
    const Ref<Node> held = child;
    // Passing false means a move between parents does not stop its actions and timers.
    child->detach(false);
    child->m_parent = this;
    child->m_arrival = ++g_arrivals;
    // The flag can only drop here. After a last child of z 0, another of z 0 keeps it, having the
    // later arrival, while one of z -1 clears it.
    m_childrenSorted &= m_children.empty() || m_children.back()->m_z <= child->m_z;
    m_children.push_back(held);

    if (isOnStage() && !child->isOnStage())
        child->onEnterStage();
    // Under a settled parent the child gets both steps at once. Under one that has merely entered,
    // it waits for the parent's onTransitionFinished().
    if (m_stage == Stage::Settled && child->m_stage == Stage::Entered)
        child->onTransitionFinished();
}

void Node::remove(Node* child, bool stop) {
    if (!child || child->m_parent != this)
        return;
    pool::add(child); // whoever is running one of its callbacks can finish safely

    // It leaves the list first, so that a second removal from one of its exit steps finds nothing to do.
    if (std::erase(m_children, child) == 0)
        return;
    // A child already leaving was told by its parent's onExitStart(), so it only needs the second
    // step.
    if (child->isOnStage() && child->m_stage != Stage::Leaving)
        child->onExitStart();
    if (child->isOnStage())
        child->onExitStage();
    // Those steps may have found it a new place.
    if (child->m_parent != this || std::ranges::count(m_children, child, &Ref<Node>::get) > 0)
        return;
    if (stop)
        child->stopAll();
    // Cleared last, so that the exit steps and stopAll() can still reach the parent.
    child->m_parent = nullptr;
}

void Node::removeAll(bool stop) {
    // Walks a copy because remove() edits the list. A child that an earlier step took away fails
    // remove()'s parent check.
    for (const auto& child : std::vector(m_children))
        remove(child, stop);
}

void Node::detach(bool stop) {
    if (m_parent)
        m_parent->remove(this, stop);
}

Node* Node::child(int tag) const {
    const auto found = std::ranges::find_if(m_children, [tag](const auto& node) { return node->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    m_z = z;
    // Setting even the same z moves a node above its equals: with arrivals 1 and 2 at z 0, the
    // first becomes 3 and sorts last.
    m_arrival = ++g_arrivals;
    if (m_parent)
        m_parent->m_childrenSorted = false;
}

// Pairs compare z first, then arrival. Arrivals are unique, so an unstable sort still gives one
// definite order.
std::pair<int, uint64_t> Node::stackingKey(const Node* node) {
    return {node->m_z, node->m_arrival};
}

void Node::sortChildren() {
    if (!std::exchange(m_childrenSorted, true))
        std::ranges::sort(m_children, {}, [](const Ref<Node>& node) { return stackingKey(node); });
}

std::vector<Node*> Node::childrenInZOrder() const {
    // Being const, it sorts a copy and leaves both the list and its flag alone.
    std::vector<Node*> ordered(m_children.begin(), m_children.end());
    if (!m_childrenSorted)
        std::ranges::sort(ordered, {}, stackingKey);
    return ordered;
}

void Node::addTagStr(const std::string& tag) {
    if (!hasTagStr(tag))
        m_tagStrs.push_back(tag);
}

bool Node::hasTagStr(const std::string& tag) const {
    return std::ranges::find(m_tagStrs, tag) != m_tagStrs.end();
}

void Node::removeTagStr(const std::string& tag) {
    // Copies the tag first, since the argument may refer to an element that the erasure
    // overwrites.
    std::erase(m_tagStrs, std::string(tag));
}

Object* Node::userObject(const std::string& key) const {
    for (const auto& [name, object] : m_userObjects) {
        if (name == key)
            return object;
    }
    return nullptr;
}

void Node::setUserObject(Ref<Object> object, const std::string& key) {
    const Ref<Object> previous = userObject(key); // outlives the change to the list
    std::erase_if(m_userObjects, [&](const auto& entry) { return entry.first == key; });
    // Null just removes the entry, and a key has one entry at most.
    if (object)
        m_userObjects.emplace_back(key, std::move(object));
}

// The copied list keeps each child alive. Before each step the loop checks again that this node is
// still in the same stage, and that the child is still its own and still due.
void Node::notifyChildren(bool (*isDue)(Stage), void (Node::*step)()) {
    // A step may change the list, and may take this node on to another stage.
    const Stage stage = m_stage;
    for (const auto& child : std::vector(m_children)) {
        if (m_stage == stage && child->m_parent == this && isDue(child->m_stage))
            (child->*step)();
    }
}

void Node::onEnterStage() {
    // The stage changes before the children are told, because notifyChildren() records it and
    // stops once it differs.
    m_stage = Stage::Entered;
    setPaused(false);
    notifyChildren([](Stage stage) { return stage == Stage::Off; }, &Node::onEnterStage);
}

void Node::onTransitionFinished() {
    m_stage = Stage::Settled;
    notifyChildren([](Stage stage) { return stage == Stage::Entered; }, &Node::onTransitionFinished);
}

void Node::onExitStart() {
    m_stage = Stage::Leaving;
    notifyChildren([](Stage stage) { return stage == Stage::Entered || stage == Stage::Settled; },
                   &Node::onExitStart);
}

void Node::onExitStage() {
    m_stage = Stage::Off;
    setPaused(true);
    notifyChildren([](Stage stage) { return stage != Stage::Off; }, &Node::onExitStage);
}

void Node::stopAll() {
    stopActions();
    m_timers.cancelAll();
    // Reaches children in whatever stage, on or off.
    notifyChildren([](Stage) { return true; }, &Node::stopAll);
}

} // namespace engine
