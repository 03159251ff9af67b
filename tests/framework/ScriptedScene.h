/*
 * Tests of layout scenes build on this fixture, which writes a layout to a file, loads it into a
 * scene and makes that scene the current one. The scene's hooks are overridden to record what they
 * are told, so a test can act on the running scene and then compare the notes.
 */
#pragma once

#include "engine/scene/Director.h"
#include "framework/KeloScene.h"
#include "framework/KeloUtil.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

/// A layout scene that notes what its hooks hear.
template <class Base>
struct Noting : Base {
    void showLog(const std::string& text) override { notes.push_back(text); }
    // The phases run together as one string: 0, 1 and 2 become "012".
    void onTouchEvent(engine::Node*, engine::Touch&, int phase) override { phases += std::to_string(phase); }
    void onTouchDownEvent(engine::Node*, KeloCommand* command, engine::Touch&) override { note("down", *command); }
    void onClickEvent(engine::Node*, KeloCommand* command, engine::Touch&) override { note("click", *command); }
    void onFlingEvent(engine::Node*, KeloCommand* command, engine::Touch&) override { note("fling", *command); }

    // A "down" whose command has the arguments "a" and "b" is noted as "down a b".
    void note(std::string event, const KeloCommand& command) {
        for (const std::string& argument : command.getArguments())
            event += " " + argument;
        notes.push_back(event);
    }
    // Hands over the notes and leaves the list empty, so the next check sees only what came later.
    // The phases are not cleared.
    std::vector<std::string> take() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
    std::string phases;
};

class ScriptedScene : public EngineFixture {
protected:
    static constexpr engine::Color kRed = engine::Color::hex(0xFF0000), kBlue = engine::Color::hex(0x0000FF),
                                   kBlack = engine::Color::hex(0);

    /// Makes a scene of this layout the running one.
    void run(const std::string& layout, int screenMode = KeloScene::kOwnSize) {
        scene = engine::make<Noting<KeloScene>>();
        // A failed assertion leaves only this method; the calling test goes on.
        ASSERT_TRUE(scene->initWithLayoutFile(write(layout), screenMode));
        engine::Director::shared().changeScene(scene);
        step();
    }
    /// Gives the new layout file's name.
    std::string write(const std::string& layout) {
        // The counter gives each layout of a test its own file, so a later one does not overwrite
        // an earlier one.
        const std::string name = "layout" + std::to_string(++m_layouts) + ".lyti";
        m_folder.write(name, layout);
        return name;
    }
    engine::Node* tagged(const std::string& tag) const { return KeloUtil::findFirstChildByTag(scene, tag, false); }

    engine::Ref<Noting<KeloScene>> scene;

private:
    int m_layouts = 0;
};
