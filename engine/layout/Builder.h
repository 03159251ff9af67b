#pragma once

#include "engine/layout/Bindings.h"
#include "engine/layout/Properties.h"
#include "engine/layout/Timelines.h"
#include "engine/layout/Track.h"

namespace engine {
class SubLayout;
struct Loader;
} // namespace engine

namespace engine::layout {

/// The objects that take members and selectors, from the nearest outward.
struct Receiver {
    Receiver(Object* object, Receiver* outer);

    LayoutBindable* const bindable;
    Receiver* const outer;
    Bindings bindings;
};

/// What one reading shares with all the layouts that it includes. Its limits keep a hostile file from using up the
/// stack, the memory or the processor.
struct Reading {
    std::vector<std::string> openFiles;
    int depth = 0;
    /// Counts properties, keys and styles.
    long workLeft = 100'000;
};

/// Builds the tree of one layout file.
class Builder {
public:
    Builder(Reading& reading, std::string file) : m_reading(reading), m_file(std::move(file)) {}

    /// The root, with its timelines not yet started; null after a log line.
    Ref<Node> build(const Json& document, Receiver* receiver, Size parentSize);
    Ref<Node> buildFile(Receiver* receiver, Size parentSize);

private:
    /// Where a node is being built.
    struct Place {
        /// Null for the root.
        Node* parent;
        const Properties* outer;
        Receiver* receiver;
        Size parentSize;
        /// From the parent's centre, in a row or a column.
        std::optional<Vec2> slot;
    };

    /// Logs the reason and gives false.
    bool fail(const std::string& reason) const;
    bool spend(size_t work);

    Ref<Node> buildNode(const Json& description, const Place& place);
    bool buildChildren(Node& node, Properties& properties, Receiver& receiver);
    bool applyOwnProperties(Node& node, const Loader& loader, Properties& properties, const Place& place);
    bool includeLayout(SubLayout& holder, Properties& properties, const Place& place);
    static void placeNode(Node& node, Properties& properties, const Place& place);
    void bind(Node& node, Properties& properties, Receiver& receiver) const;

    // Builder_Styles.cpp
    bool loadStyles(const Json& document);
    bool addStyles(const Json& document);
    bool merge(const Json& description, Properties& properties, int depth);

    // Builder_Animation.cpp
    void describeTimelines(Properties& properties, Receiver& receiver);
    void addCues(Timeline& timeline, Properties& properties, Receiver& receiver);
    void addAnimations(Node& node, Properties& properties, Size parentSize);
    /// Also gives the "delay" that stands beside them.
    std::vector<Track> readTracks(const Json& tracks, const Properties& outer, Size parentSize, float& delay);
    void finishTimelines(Properties& properties);

    Reading& m_reading;
    const std::string m_file;
    /// The files that they lie in are parsed for the whole run.
    std::map<std::string_view, const Json*> m_styles;
    Node* m_root = nullptr;
    Ref<Timelines> m_timelines;
    /// The visible sub-layouts that start when they turn visible.
    std::vector<Ref<Node>> m_restarting;
};

} // namespace engine::layout
