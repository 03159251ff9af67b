#pragma once

#include "engine/scene/Node.h"

#include <string>

class Dialog;
class DialogDelegate;

/// One kind of popup of a screen: a node over a touch blocker, both found again by their tags.
/// `constexpr Popup kGoldPacks{.tag = 3006, .blockerTag = 3012};`
struct Popup {
    static constexpr engine::Color kDusk = engine::Color::hex(0x1d0f24, 150), kClear{0, 0, 0, 0};

    int tag;
    int blockerTag;
    int z = 10;
    int blockerZ = 9;
    engine::Color tint = kDusk;

    /// Adds the blocker, over the whole screen wherever `parent` stands, then `content`. Nothing for null.
    void open(engine::Node* parent, engine::Node* content) const;
    /// The same for a layout whose root is a `Dialog`; null when it cannot be read.
    Dialog* openDialog(engine::Node* parent, const std::string& layout, DialogDelegate* delegate) const;
    /// The open popup, at any depth below `parent`, or null.
    engine::Node* find(engine::Node* parent) const;
    /// Removes the popup and its blocker, whichever are there. False when there was no popup.
    bool close(engine::Node* parent) const;
};
