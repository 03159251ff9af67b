#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// A button that shows the next of its faces on each tap, before its selector runs.
class ToggleItem : public Button {
public:
    explicit ToggleItem(const std::vector<Node*>& faces) : m_choices(faces.begin(), faces.end()) { choose(0); }

    size_t chosen() const { return m_chosen; }
    /// An index beyond the last face wraps round.
    void choose(size_t index) {
        if (m_choices.empty())
            return;
        m_chosen = index % m_choices.size();
        setFace(m_choices[m_chosen]);
    }

    void activate() override {
        if (isEnabled())
            choose(m_chosen + 1);
        Button::activate();
    }

private:
    std::vector<Ref<Node>> m_choices;
    size_t m_chosen = 0;
};

} // namespace engine
