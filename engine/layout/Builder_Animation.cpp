/*
 * Fills the root's Timelines from the layout: named timelines with their cues, the tracks that
 * nodes add to them, and loops that run apart from any timeline. describeTimelines comes first,
 * while the root is being made, then addAnimations for node after node, and finishTimelines once
 * the tree is complete and all timeline names are known. These steps return no failure: a bad
 * value is reported and dropped, and buildNode checks afterwards whether the budget ran out.
 */
#include "engine/layout/Builder.h"

#include "engine/core/Log.h"
#include "engine/layout/Layout.h"

#include <algorithm>

namespace engine::layout {
namespace {

using Kind = Track::Kind;

constexpr const char* kDefaultTimeline = "Default Timeline";
/// In properties; timelines are looked up one by one, so there must not be thousands.
constexpr size_t kWorkOfATimeline = 20;

// Absolute tracks come first, so that the relative ones build on them.
constexpr std::pair<std::string_view, Kind> kTracks[] = {
    {"pos", Kind::Position}, {"at", Kind::Position},       {"scale", Kind::Scale},     {"move", Kind::Move},
    {"zoom", Kind::Zoom},    {"rotation", Kind::Rotation}, {"opacity", Kind::Opacity}, {"color", Kind::Color},
    {"image", Kind::Image},  {"visible", Kind::Visible}};

bool decodeValue(const Json& value, Kind kind, Size parentSize, Track::Key& key) {
    switch (kind) {
    case Kind::Position:
    case Kind::Move: {
        const auto point = decodeLengths(value, parentSize);
        key.value = point.value_or(Vec2{});
        return point.has_value();
    }
    case Kind::Color: return decode(value, key.color);
    case Kind::Image: return decode(value, key.frame);
    // The value is 0 for anything but true, so the type test has to tell a real false from a bad
    // value.
    case Kind::Visible: key.value.x = value.IsTrue(); return value.IsBool();
    default: return decode(value, key.value);
    }
}

bool decodeKey(const Json& entry, Kind kind, Size parentSize, Track::Key& key) {
    // An entry is [time, value] or [time, value, easing], as in [0.5, 1, "sine"].
    if (!entry.IsArray() || entry.Size() < 2 || entry.Size() > 3 || !decode(entry[0], key.time) || key.time < 0)
        return false;
    if (entry.Size() == 3) {
        const std::string easing(view(entry[2]));
        key.curve = ease::named(easing == "sine" ? "sineInOut" : easing);
        // A name without a curve is refused, except "linear", which may go without one.
        if (!key.curve && easing != "linear")
            return false;
    }
    return decodeValue(entry[1], kind, parentSize, key);
}

bool decodeTrack(const Json& keys, Size parentSize, Track& track) {
    if (!keys.IsArray() || keys.Empty())
        return false;
    // Keys are decoded in place, so a failure leaves a half-read key behind; readTracks then drops
    // the whole track.
    for (const Json& entry : keys.GetArray())
        if (!decodeKey(entry, track.kind, parentSize, track.keys.emplace_back()))
            return false;
    // Equal times are allowed, for a jump: keys at 0, 1, 1 pass, keys at 0, 2, 1 do not.
    return std::ranges::is_sorted(track.keys, {}, &Track::Key::time);
}

/// A list of [time, name].
std::vector<std::pair<float, std::string>> getCues(Properties& properties, const char* name) {
    std::vector<std::pair<float, std::string>> cues;
    const Json* list = properties.take(name);
    if (!list)
        return cues;
    const auto add = [&cues](const Json& entry) {
        auto& [time, subject] = cues.emplace_back();
        return entry.IsArray() && entry.Size() >= 2 && decode(entry[0], time) && time >= 0 &&
               decode(entry[1], subject);
    };
    // Collects the entries while testing them and stops at the first bad one. The list is then
    // incomplete, so it is dropped as a whole.
    if (list->IsArray() && std::all_of(list->Begin(), list->End(), add))
        return cues;
    properties.reportBad(name);
    return {};
}

} // namespace

void Builder::describeTimelines(Properties& properties, Receiver& receiver) {
    for (const Json* described : properties.takeAll("timelines")) {
        if (!described->IsObject()) {
            properties.reportBad("timelines");
            continue;
        }
        for (const auto& [name, description] : described->GetObject()) {
            if (!description.IsObject() || !spend(kWorkOfATimeline + description.MemberCount())) {
                properties.reportBad("timelines");
                return;
            }
            Timeline& timeline = m_timelines->edit(std::string(view(name)));
            // Has the node's properties as its outer ones, but its own account of what was read,
            // which is reported below.
            Properties details(m_file, &properties);
            details.merge(description);
            if (const auto duration = details.get<float>("duration"))
                timeline.fixedDuration = std::max(*duration, 0.0f);
            details.read("next", timeline.next);
            // A loop is a timeline that follows itself, and it wins over a written "next".
            if (details.get<bool>("loop").value_or(false))
                timeline.next = timeline.name;
            addCues(timeline, details, receiver);
            details.reportUnused();
        }
    }
}

void Builder::addCues(Timeline& timeline, Properties& properties, Receiver& receiver) {
    const auto sounds = getCues(properties, "sounds"), calls = getCues(properties, "calls");
    if (!spend(sounds.size() + calls.size()))
        return;
    for (const auto& [time, file] : sounds) {
        LayoutExtension::current().preloadSound(file);
        // The path is copied because the list of sounds is local to this call. The extension is
        // looked up when the sound plays, so one installed in the meantime is used.
        timeline.cues.push_back({time, [path = file](Node*) { LayoutExtension::current().playSound(path); }});
    }
    for (const auto& [time, name] : calls) {
        Selector selector;
        // At each receiver the listed selectors go before resolveCall, and both go before the next
        // receiver outward.
        for (const Receiver* asked = &receiver; asked && !selector; asked = asked->outer) {
            selector = asked->bindings.find(name);
            if (!selector && asked->bindable)
                selector = asked->bindable->resolveCall(name, m_root);
        }
        if (selector)
            timeline.cues.push_back({time, selector});
        else
            log::warning("layout", "%s: nothing answers to the call \"%s\"", m_file.c_str(), name.c_str());
    }
    // Sounds were added before calls, and a stable sort keeps that order at equal times: a sound
    // and a call both at 1 run in that order.
    std::ranges::stable_sort(timeline.cues, {}, &Timeline::Cue::time);
}

std::vector<Track> Builder::readTracks(const Json& written, const Properties& outer, Size parentSize,
                                       float& delay) {
    std::vector<Track> tracks;
    // Leaves the delay untouched, which does no harm as there are no tracks to use it.
    if (!written.IsObject() || !spend(written.MemberCount())) {
        outer.reportBad("anim or loop");
        return tracks;
    }
    Properties properties(m_file, &outer);
    properties.merge(written);
    delay = std::max(properties.get<float>("delay").value_or(0), 0.0f);
    for (const auto& [name, kind] : kTracks) {
        const Json* keys = properties.take(name);
        if (!keys || !spend(keys->IsArray() ? keys->Size() : 0))
            continue;
        Track track{kind, false, {}};
        // One bad track is dropped alone; the others are still read.
        if (!decodeTrack(*keys, parentSize, track)) {
            properties.reportBad(name);
            continue;
        }
        // Shares its kind with "pos", which counts from the parent's corner, so the centre is
        // added: in 200 by 100, (10, 0) becomes (110, 50).
        if (name == "at")
            for (Track::Key& key : track.keys)
                key.value += parentSize.center();
        tracks.push_back(std::move(track));
    }
    properties.reportUnused();
    return tracks;
}

void Builder::addAnimations(Node& node, Properties& properties, Size parentSize) {
    float delay = 0;
    // A loop gets its delay as an argument, while timeline tracks have it added to their key times
    // below.
    if (const Json* loop = properties.take("loop"))
        for (Track& track : readTracks(*loop, properties, parentSize, delay))
            runLoop(node, std::move(track), delay);

    // In the order of writing, with a later description of a timeline in the place of an earlier one.
    std::vector<std::pair<std::string_view, const Json*>> parts;
    for (const Json* anim : properties.takeAll("anim")) {
        // Nothing has been added to a timeline yet, so one bad "anim" drops all timeline tracks of
        // this node; its loops are already running.
        if (!anim->IsObject() || !spend(kWorkOfATimeline * anim->MemberCount()))
            return properties.reportBad("anim");
        for (const auto& entry : anim->GetObject()) {
            // The earlier description goes even when the new one resolves to nothing.
            std::erase_if(parts, [&entry](const auto& part) { return part.first == view(entry.name); });
            if (const Json* tracks = properties.resolve(entry.value))
                parts.emplace_back(view(entry.name), tracks);
        }
    }
    for (const auto& [name, tracks] : parts) {
        Timeline& timeline = m_timelines->edit(std::string(name));
        // readTracks runs once, before the loop body, so the delay is that of this part. A delay
        // of 0.5 moves keys at 0 and 1 to 0.5 and 1.5.
        for (Track& track : readTracks(*tracks, properties, parentSize, delay)) {
            for (Track::Key& key : track.keys)
                key.time += delay;
            // Null stands for the root itself.
            timeline.parts.push_back({&node == m_root ? nullptr : &node, std::move(track)});
        }
    }
}

void Builder::finishTimelines(Properties& properties) {
    // loadStyles reads these two straight from the document; they are taken here so that
    // reportUnused, which follows in buildNode, does not name them.
    properties.take("styles");
    properties.take("import");
    const auto check = [this](const std::string& name) {
        if (!name.empty() && !m_timelines->has(name))
            log::warning("layout", "%s: unknown timeline \"%s\"", m_file.c_str(), name.c_str());
    };
    // The written "play" goes first, then the default timeline if the layout has one; an empty
    // name means that nothing plays by itself.
    m_timelines->setAutoPlay(
        properties.get<std::string>("play").value_or(m_timelines->has(kDefaultTimeline) ? kDefaultTimeline : ""));
    check(m_timelines->autoPlay());

    // Both keys have the default time. The first stays hidden and the second is visible, so a
    // holder turns visible anew and its listener starts its content.
    Track blink{Kind::Visible, false, std::vector<Track::Key>(2)};
    blink.keys.back().value.x = 1;
    for (const std::string& name : m_timelines->names()) {
        Timeline& timeline = m_timelines->edit(name);
        check(timeline.next);
        for (Node* holder : m_restarting) {
            const auto showsIt = [holder](const auto& part) {
                return part.node == holder && part.track.kind == Kind::Visible;
            };
            // Charged for each pair, as they multiply: 50 timelines and 40 holders cost 2000. A
            // timeline that already animates the holder's visibility is left alone.
            if (spend(1) && std::ranges::none_of(timeline.parts, showsIt))
                timeline.parts.push_back({holder, blink});
        }
    }
}

} // namespace engine::layout
