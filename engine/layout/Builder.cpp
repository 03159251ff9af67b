/*
 * Turns a parsed layout description into a tree of nodes, parents before children. For a node,
 * styles and own properties are merged, a loader creates it, its look, place and animations are
 * applied, and it joins its parent; its selector and member are bound only after its children are
 * built. Included layouts are read by a further Builder on the same Reading, so the work budget,
 * the depth and the list of open files hold across all inclusions. Null or false travels up
 * through the callers to the top.
 */
#include "engine/layout/Builder.h"

#include "engine/core/Log.h"
#include "engine/layout/LoaderRegistry.h"
#include "engine/layout/NodeKinds.h"
#include "engine/layout/SubLayout.h"

#include <algorithm>

namespace engine::layout {
namespace {

constexpr int kDeepestNode = 48;
/// In properties.
constexpr size_t kWorkOfANode = 10;

void addTags(Node& node, std::string_view list) {
    constexpr const char* kBlanks = " \t\r\n";
    for (size_t start = 0; start < list.size();) {
        // Without a further comma the count is far larger than what remains, so substr takes the
        // rest. "a, b" gives "a" and moves start to 2, then gives " b" and moves it to 5, past the
        // end.
        const std::string_view tag = list.substr(start, list.find(',', start) - start);
        start += tag.size() + 1;
        if (const size_t first = tag.find_first_not_of(kBlanks); first != tag.npos)
            node.addTagStr(std::string(tag.substr(first, tag.find_last_not_of(kBlanks) + 1 - first)));
    }
}

} // namespace

// For a null object, or one that is no LayoutBindable, the bindings stay empty and a search goes
// on to the outer receiver.
Receiver::Receiver(Object* object, Receiver* outer)
    : bindable(dynamic_cast<LayoutBindable*>(object)), outer(outer) {
    if (bindable)
        bindable->bindLayout(bindings);
}

bool Builder::fail(const std::string& reason) const {
    log::error("layout", "%s: %s", m_file.c_str(), reason.c_str());
    return false;
}

// Only the call that takes the budget below zero logs; later calls fail silently while the failure
// unwinds. With 5 left, spending 10 logs and leaves -5. A remainder of exactly 0 still succeeds.
bool Builder::spend(size_t work) {
    const bool hadSome = m_reading.workLeft >= 0;
    m_reading.workLeft -= static_cast<long>(work);
    return m_reading.workLeft >= 0 || (hadSome && fail("is too large"));
}

Ref<Node> Builder::buildFile(Receiver* receiver, Size parentSize) {
    // Holds the files being read at this moment, not the finished ones: a file may be included
    // twice side by side, but not from within itself, which would recurse without end.
    if (std::ranges::count(m_reading.openFiles, m_file) > 0) {
        fail("includes itself");
        return nullptr;
    }
    const auto document = loadFile(m_file);
    if (!document)
        return nullptr;
    m_reading.openFiles.push_back(m_file);
    Ref<Node> root = build(*document, receiver, parentSize);
    m_reading.openFiles.pop_back();
    return root;
}

Ref<Node> Builder::build(const Json& document, Receiver* receiver, Size parentSize) {
    return loadStyles(document) ? buildNode(document, {nullptr, nullptr, receiver, parentSize, {}}) : nullptr;
}

Ref<Node> Builder::buildNode(const Json& description, const Place& place) {
    Properties properties(m_file, place.outer);
    if (!spend(kWorkOfANode) || !merge(description, properties, 0))
        return nullptr;
    // Read after the merge, so that a style can supply the type too.
    const std::string type = properties.get<std::string>("type").value_or(impliedType(properties));
    const Loader* loader = LoaderRegistry::shared().find(type);
    const Ref<Node> node = loader && m_reading.depth < kDeepestNode ? loader->create() : nullptr;
    if (!node) {
        // The depth is tested first, because a node that is too deep may well have a usable
        // loader.
        fail(m_reading.depth >= kDeepestNode ? "is nested too deeply"
             : loader                        ? "cannot make a " + type
                                             : "unknown type \"" + type + "\"");
        return nullptr;
    }
    // A failure ends the whole reading, so only success needs to restore the depth.
    ++m_reading.depth;

    Receiver receiver(node, place.receiver);
    // Must precede everything that animates: addAnimations edits m_timelines, and calls are
    // resolved with m_root, for the root and all its descendants.
    if (!place.parent) {
        m_root = node;
        m_timelines = Timelines::attachTo(*node);
        describeTimelines(properties, receiver);
    }
    if (!applyOwnProperties(*node, *loader, properties, place))
        return nullptr;
    applyKind(*node, properties, place.parentSize);
    // Falls back on the anchor, scale, rotation and flags that the node has by now, so it follows
    // the steps that may set them.
    placeNode(*node, properties, place);
    if (auto* holder = dynamic_cast<SubLayout*>(node.get()); holder && !includeLayout(*holder, properties, place))
        return nullptr;
    addAnimations(*node, properties, place.parentSize);
    if (place.parent)
        place.parent->add(node);
    if (!buildChildren(*node, properties, receiver))
        return nullptr;
    // Waits for the children, since they may still add timelines and sub-layouts to m_restarting.
    if (!place.parent)
        finishTimelines(properties);
    // Costs nothing, but catches a budget that ran out in steps that return no result, such as
    // addAnimations.
    if (!spend(0))
        return nullptr;
    // The descendants have bound their members by now, many of them perhaps to this node's fields,
    // so what is still missing here is truly missing.
    bind(*node, properties, receiver);
    properties.reportUnused();
    --m_reading.depth;
    return node;
}

bool Builder::buildChildren(Node& node, Properties& properties, Receiver& receiver) {
    std::vector<const Json*> children;
    for (const Json* list : properties.takeAll("children")) {
        if (!list->IsArray())
            return fail("\"children\" is not a list");
        // Charged before the pointers are collected, so that a huge list is refused early.
        if (!spend(list->Size()))
            return false;
        for (const Json& child : list->GetArray())
            children.push_back(&child);
    }
    const auto row = properties.get<float>("row"), column = properties.get<float>("column");
    // The column is negated, so the first child gets the greatest y: with a column of 40, three
    // children stand at 40, 0 and -40.
    const Vec2 step{row.value_or(0), -column.value_or(0)};
    for (size_t i = 0; i < children.size(); ++i) {
        Place place{&node, &properties, &receiver, node.size(), {}};
        // Centres the series on the parent's middle: with a row of 100, two children get -50 and
        // 50, three get -100, 0 and 100.
        if (row || column)
            place.slot = step * (static_cast<float>(i) - static_cast<float>(children.size() - 1) / 2);
        if (!buildNode(*children[i], place))
            return false;
    }
    return true;
}

bool Builder::applyOwnProperties(Node& node, const Loader& loader, Properties& properties, const Place& place) {
    for (const Loader::Property& property : loader.properties) {
        const Json* written = properties.take(property.name);
        if (!written || !property.set)
            continue;
        Loader::Value value = property.kind;
        Ref<Node> included;
        if (std::holds_alternative<Node*>(value)) {
            // The included tree gets this node's outer receiver, not the node's own. The Ref
            // outlives the setter call below, because the value carries only a raw pointer.
            included = Builder(m_reading, std::string(view(*written))).buildFile(place.receiver, place.parentSize);
            if (!included)
                return fail("cannot include its \"" + property.name + "\"");
            Timelines::playOn(included, Timelines::of(included)->autoPlay());
            value = included.get();
        }
        // An alternative that decode cannot read counts as filled and keeps what it holds, such as
        // the node included above.
        const auto fill = [written](auto& result) {
            if constexpr (requires { decode(*written, result); })
                return decode(*written, result);
            else
                return true;
        };
        if (std::visit(fill, value))
            property.set(node, value);
        else
            properties.reportBad(property.name);
    }
    return true;
}

bool Builder::includeLayout(SubLayout& holder, Properties& properties, const Place& place) {
    const std::string file = properties.get<std::string>("layout").value_or("");
    const Ref<Node> content = Builder(m_reading, file).buildFile(place.receiver, place.parentSize);
    if (!content)
        return fail("cannot include \"" + file + "\"");
    holder.setContent(content);

    Timelines* timelines = Timelines::of(content);
    // A "timeline" written on the holder overrides the one that the included file chose for
    // itself.
    timelines->setAutoPlay(properties.get<std::string>("timeline").value_or(timelines->autoPlay()));
    timelines->setStretch(properties.get<float>("stretch").value_or(1));
    if (!properties.get<bool>("startFromVisible").value_or(false)) {
        timelines->play(timelines->autoPlay());
        return true;
    }
    const auto follow = [timelines = Ref(timelines)](bool visible) {
        if (visible)
            timelines->play(timelines->autoPlay());
        else
            timelines->stop();
    };
    // Both get the listener, since either the holder or its content may be shown or hidden.
    holder.setVisibilityListener(follow);
    content->setVisibilityListener(follow);
    // A holder that is visible from the beginning would not turn visible again when a timeline
    // restarts; finishTimelines gives those listed here a hide and show for that.
    if (holder.isVisible() && &holder != m_root)
        m_restarting.push_back(&holder);
    return true;
}

void Builder::placeNode(Node& node, Properties& properties, const Place& place) {
    node.setAnchor(properties.get<Vec2>("anchor").value_or(node.anchor()));
    const Vec2 scale = properties.get<Vec2>("scale").value_or(Vec2{1, 1});
    // Multiplies the scale that the node has, whereas the other properties replace the old value.
    node.setScale(node.scaleX() * scale.x, node.scaleY() * scale.y);
    node.setRotation(properties.get<float>("rotation").value_or(node.rotation()));
    node.setZOrder(properties.get<int>("z").value_or(node.zOrder()));
    node.setTag(properties.get<int>("tag").value_or(node.tag()));
    node.setVisible(properties.get<bool>("visible").value_or(node.isVisible()));
    addTags(node, properties.get<std::string>("extTags").value_or(""));

    const Size whole = place.parentSize;
    // "pos" wins and ignores the slot; "at" and the slot add up from the centre. In a parent of
    // 200 by 100, a slot of (50, 0) and an "at" of (10, 0) give (160, 50).
    const auto pos = properties.lengths("pos", whole), at = properties.lengths("at", whole);
    if (pos)
        node.setPosition(*pos);
    else if (at || place.slot)
        node.setPosition(whole.center() + place.slot.value_or(Vec2{}) + at.value_or(Vec2{}));
    else if (place.parent && !node.isPlacedByCorner())
        node.setPosition({whole.width * node.anchor().x, whole.height * node.anchor().y});
}

void Builder::bind(Node& node, Properties& properties, Receiver& receiver) const {
    auto* item = dynamic_cast<MenuItem*>(&node);
    if (const auto name = item ? properties.get<std::string>("selector") : std::nullopt) {
        Selector selector;
        // The nearest receiver that knows the name wins. If none does, the item still gets the
        // name, with an empty selector.
        for (const Receiver* asked = &receiver; asked && !selector; asked = asked->outer)
            selector = asked->bindings.find(*name);
        item->setSelector(*name, selector);
    }
    if (const auto name = properties.get<std::string>("member")) {
        const auto* holder = dynamic_cast<SubLayout*>(&node);
        Node* const offered = holder ? holder->content() : &node;
        // The search ends at the first receiver that lists the name, even if the node has the
        // wrong type, as assign then returns true. For a sub-layout the content is offered instead
        // of the holder.
        for (Receiver* asked = &receiver; asked; asked = asked->outer)
            if (asked->bindable &&
                (asked->bindings.assign(*name, offered) || asked->bindable->assignMember(*name, offered)))
                break;
    }
    receiver.bindings.reportMissing();
}

} // namespace engine::layout
