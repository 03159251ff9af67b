/*
 * Loads layouts into a scene, fits them to the design size and connects their command text to it.
 * A layout's root goes into a clip layer of the scene's size. Member names that parse as commands
 * run at once, while call names become actions that wait for their keyframe.
 */
#include "framework/KeloScene.h"

#include "engine/scene/Director.h"
#include "framework/KeloClipLayer.h"
#include "framework/KeloCommandAction.h"
#include "framework/KeloUtil.h"

using engine::Node;
using engine::Size;

namespace {

constexpr float kShortSide = 768, kLongSide = 1024, kWideSide = 1366;

Size screenSize(int screenMode, Size own) {
    switch (screenMode) {
    case KeloScene::k1366x768: return {kWideSide, kShortSide};
    case KeloScene::k1024x768: return {kLongSide, kShortSide};
    case KeloScene::k768x1366: return {kShortSide, kWideSide};
    case KeloScene::k768x1024: return {kShortSide, kLongSide};
    default: return own;
    }
}

/// Wide layouts are centred and lose their ends; the others are scaled.
void fit(Node& root, int screenMode) {
    const Size design = engine::Director::shared().designSize();
    switch (screenMode) {
    // On a design width of 1024 this gives (1024 - 1366) / 2 = -171, so each end loses 171.
    case KeloScene::k1366x768: root.setX((design.width - root.size().width) / 2); break;
    case KeloScene::k768x1366: root.setY((design.height - root.size().height) / 2); break;
    case KeloScene::k1024x768:
        // A design width of 1152 gives a scale of 1.125; the height of 768 grows to 864, and y
        // becomes -48.
        root.setScale(design.width / kLongSide);
        root.setY((kShortSide - root.scaleY() * kShortSide) / 2);
        break;
    case KeloScene::k768x1024:
        root.setScale(design.height / kLongSide);
        root.setX((kShortSide - root.scaleX() * kShortSide) / 2);
        break;
    }
}

} // namespace

KeloScene* KeloScene::create(const std::string& file, int screenMode) {
    KeloScene* scene = engine::pooled(engine::make<KeloScene>());
    return scene->initWithLayoutFile(file, screenMode) ? scene : nullptr;
}

bool KeloScene::initWithLayoutFile(const std::string& file, int screenMode) {
    return Scene::init() && setMainLayoutFile(file, screenMode);
}

bool KeloScene::setMainLayoutFile(const std::string& file, int screenMode) {
    m_screenMode = screenMode;
    // The root is null from here until the new layout is in, also for commands that run while it
    // is read. A failed load leaves it null and the old content gone.
    if (std::exchange(m_mainRoot, nullptr))
        removeAll();
    m_mainRoot = addLayoutFile(file, screenMode);
    if (m_mainRoot)
        m_mainRoot->addTagStr(kRootTag);
    return m_mainRoot != nullptr;
}

Node* KeloScene::addLayoutFile(const std::string& file, int screenMode) {
    Node* root = loadLayoutFile(file);
    if (!root)
        return nullptr;
    // fit() places and scales the root on the assumption that its position is that of its corner.
    root->setAnchor({0, 0});
    fit(*root, screenMode);
    auto* clip = engine::create<KeloClipLayer>();
    clip->setSize(size());
    clip->add(root);
    add(clip);
    return root;
}

Node* KeloScene::loadLayoutFile(const std::string& file) {
    return KeloUtil::loadLayout(file, this, screenSize(m_screenMode, size()));
}

bool KeloScene::assignMember(const std::string& name, Node* node) {
    KeloCommandSet* set = parseCommands(name, node);
    if (set)
        runKeloCommandSet(set);
    return set != nullptr;
}

engine::Selector KeloScene::resolveCall(const std::string& name, Node* root) {
    // The selector owns the action, which is made once and used again by each call.
    return [action = engine::Ref(KeloCommandAction::create(this, name, root))](Node* target) {
        // The timeline of a motion has moved on to another node since it was read.
        if (const KeloCommandSet* set = action->getCommandSet())
            for (KeloCommand* command : set->getCommands())
                command->setNode(target);
        action->execute();
    };
}
