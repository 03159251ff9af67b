#pragma once

#include "engine/scene/Scene.h"

#include <string>

/// A screen's scene: it holds the root of one layout. A subclass registers its own loaders, sets `m_layoutPath` and
/// then runs this `init`.
class BaseScene : public engine::Scene {
public:
    /// Succeeds also when the layout cannot be read.
    bool init() override;
    /// The layout's root; null after a failed read and once the scene has left the stage.
    engine::Node* getBaseNode() const { return m_baseNode; }

    void onExitStage() override;

protected:
    /// Empty for a scene that shows nothing.
    std::string m_layoutPath;

private:
    engine::Ref<engine::Node> m_baseNode;
};
