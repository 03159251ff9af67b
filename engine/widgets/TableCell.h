#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A row of a table view, which reuses it under another index once it has scrolled out of sight.
class TableCell : public Node {
public:
    static constexpr unsigned kNoIndex = ~0u;

    unsigned index() const { return m_index; }
    void setIndex(unsigned index) { m_index = index; }
    void reset() { m_index = kNoIndex; }

private:
    unsigned m_index = kNoIndex;
};

} // namespace engine
