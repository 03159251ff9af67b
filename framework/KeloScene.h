#pragma once

#include "engine/input/Keypad.h"
#include "engine/input/Touch.h"
#include "engine/layout/Bindings.h"
#include "engine/scene/Scene.h"
#include "framework/KeloCommandSet.h"

#include <map>
#include <optional>
#include <vector>

/// A scene that shows a layout and lets it script itself: its member names and call keyframes are command text
/// (docs/scripted-layouts.md). Subclasses hear of clicks and flings on its touchable nodes through the hooks.
class KeloScene : public engine::Scene,
                  public engine::LayoutBindable,
                  public engine::TouchHandler,
                  public engine::Touchable,
                  public engine::KeypadHandler,
                  public engine::Keypadable {
public:
    /// The screen that a layout was made for. Any other value stands for the scene's own size.
    enum ScreenMode : int { kOwnSize = 0, k1366x768, k1024x768, k768x1366, k768x1024 };
    enum TouchPhase : int { kBegan, kMoved, kEnded, kCancelled };

    // String tags and user-object keys on the nodes.
    static constexpr const char* kRootTag = "#root#";
    static constexpr const char* kTouchableTag = "#touchable#";
    static constexpr const char* kClickKey = "#onClick";
    static constexpr const char* kFlingKey = "#onFling";
    static constexpr const char* kTouchDownKey = "#onTouchDown";
    static constexpr const char* kMenuCommandKey = "#Selector2KeloCmd";

    // --- Layouts

    /// Pooled; null when the layout cannot be read.
    static KeloScene* create(const std::string& file, int screenMode);
    virtual bool initWithLayoutFile(const std::string& file, int screenMode);
    /// Replaces the main layout, and with it everything else in the scene.
    virtual bool setMainLayoutFile(const std::string& file, int screenMode);
    /// Fits a layout to the design size and adds it, clipped to the scene. Gives its root, or null.
    virtual Node* addLayoutFile(const std::string& file, int screenMode);
    /// Reads a layout at the size of the main layout's screen mode, running its commands.
    virtual Node* loadLayoutFile(const std::string& file);
    Node* getMainRootLayoutNode() const { return m_mainRoot; }
    engine::Object* getRootTimelineManager() const { return m_mainRoot ? m_mainRoot->userObject() : nullptr; }

    bool assignMember(const std::string& name, Node* node) override;
    engine::Selector resolveCall(const std::string& name, Node* root) override;

    // --- Hooks. The command is the one that bound the node, with its arguments.

    /// Receives parse errors and the commands' complaints.
    virtual void showLog(const std::string& /*text*/) {}
    virtual void onTouchEvent(Node* /*node*/, engine::Touch& /*touch*/, int /*phase*/) {}
    virtual void onTouchDownEvent(Node* /*node*/, KeloCommand* /*command*/, engine::Touch& /*touch*/) {}
    virtual void onClickEvent(Node* /*node*/, KeloCommand* /*command*/, engine::Touch& /*touch*/) {}
    /// Comes at the end of every touch, click or not.
    virtual void onFlingEvent(Node* /*node*/, KeloCommand* /*command*/, engine::Touch& /*touch*/) {}

    // --- Commands

    /// Parses command text for a node, sending what is no command to `showLog`.
    KeloCommandSet* parseCommands(const std::string& text, Node* node);
    virtual void runKeloCommand(KeloCommand* command);
    virtual void runKeloCommandSet(KeloCommandSet* set);
    virtual void onCallBackRunKeloCommand(engine::Object* object);
    /// A selector for buttons made in code: runs the command text that the sender keeps under `kMenuCommandKey`.
    virtual void onMenuItemSector2KeloCommandAction(engine::Object* sender);
    // These bind a node from code; `arguments` is what would stand between the command's brackets.
    virtual void registerTouchableNode(Node* node);
    virtual void registerClickEvent(Node* node, const std::string& arguments);
    virtual void registerTouchDownEvent(Node* node, const std::string& arguments);
    virtual void registerFlingEvent(Node* node, const std::string& arguments);

    // --- Input, which it takes from the end of its entry transition to the start of its exit transition

    bool isTouchEnabled() const override { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) override;
    bool isKeypadEnabled() const override { return m_keypadEnabled; }
    void setKeypadEnabled(bool enabled) override;
    virtual bool isMultiTouchEnabled() const { return m_multiTouchEnabled; }
    virtual void setMultiTouchEnabled(bool enabled) { m_multiTouchEnabled = enabled; }

    void onTransitionFinished() override;
    void onExitStart() override;
    void keyBackClicked() override;
    bool touchBegan(engine::Touch& touch) override;
    void touchMoved(engine::Touch& touch) override;
    void touchEnded(engine::Touch& touch) override;
    void touchCancelled(engine::Touch& touch) override;

protected:
    virtual void _kelocmd_tag(KeloCommand* command);
    virtual void _kelocmd_motion(KeloCommand* command);
    virtual void _kelocmd_onclick(KeloCommand* command);
    virtual void _kelocmd_onfling(KeloCommand* command);
    virtual void _kelocmd_ontouchdown(KeloCommand* command);
    virtual void _kelocmd_play(KeloCommand* command);
    virtual void _kelocmd_removeself(KeloCommand* command);

private:
    /// A touch under way and the node that it began on.
    struct Press {
        engine::Ref<engine::Touch> touch;
        WeakNode node;
    };

    void bindCommand(KeloCommand* command, const char* key);
    /// Gives the node a motion's timelines; the answer of the binding, or nothing when the motion cannot be read.
    std::optional<int> bindMotion(Node& node, const std::string& file, const std::string& timeline);
    void updateTouchRegistration();
    void updateKeypadRegistration();
    /// Null when the touch is not followed, or its node has left the stage.
    engine::Ref<Node> pressedNode(const engine::Touch& touch) const;

    engine::Ref<Node> m_mainRoot;
    int m_screenMode = kOwnSize;
    bool m_touchEnabled = true, m_keypadEnabled = true, m_multiTouchEnabled = false, m_takesInput = false;
    /// By touch id.
    std::map<int, Press> m_presses;
    /// The motions being read and bound, innermost last.
    std::vector<std::string> m_motionsInUse;
};
