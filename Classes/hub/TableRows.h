#pragma once

#include "framework/KeloTableView.h"
#include "platform/Utils.h"

/// The rows of a table whose every cell holds one layout at its centre.
struct TableRows {
    const char* layout;
    engine::Size size;
    int tag;

    /// A recycled cell, or a new one with the layout read into it.
    engine::TableCell* cellFor(KeloTableView* table) const {
        if (engine::TableCell* recycled = table->dequeueCell())
            return recycled;
        auto* cell = engine::create<engine::TableCell>();
        cell->add(Utils::readNodeFromLayout(layout, size.width / 2, size.height / 2), 0, tag);
        return cell;
    }

    /// The cell's layout; null when it could not be read.
    template <class Row = engine::Node>
    Row* in(const engine::TableCell* cell) const {
        return dynamic_cast<Row*>(cell->child(tag));
    }
};
