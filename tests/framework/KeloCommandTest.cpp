#include "engine/core/Containers.h"
#include "engine/layout/Timelines.h"
#include "framework/KeloCommandAction.h"
#include "tests/framework/ScriptedScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(KeloCommandText, IsCutIntoCommandsAndErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {" @tag(a, b) ; @play(a)\n", "tag[a][b] play[a] "},
        {"tag(a)", "none "},
        {"@;;", "none "},
        {"@tag(a); oops;play(b)", "tag[a] play[b] ! oops"},
        {"@tag(a;b)", "none !tag(a!b)"},
        {"@tag(a)(b);x();y( );z(a,,b)", "tag[a] x y[] z[a][b] "},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> errors;
        const KeloCommandSet* set = KeloCommandSet::createFromKeloCommandText(text, &errors, nullptr);
        std::string parsed = set ? "" : "none ";
        for (const auto& command : set ? set->getCommands() : std::vector<Ref<KeloCommand>>()) {
            parsed += command->getName();
            for (const std::string& argument : command->getArguments())
                parsed += "[" + argument + "]";
            parsed += " ";
        }
        for (const std::string& error : errors)
            parsed += "!" + error;
        EXPECT_EQ(parsed, expected);
    }
    pool::drain();
}

TEST_F(ScriptedScene, ALayoutPlaysAnimatesAndRemovesItsOwnNodes) {
    m_folder.write("slide.lyti", R"({"children": [{"anim": {
        "right": {"move": [[0, [0, 0]], [0.1, [200, 0]]]}, "up": {"move": [[0, [0, 0]], [0.1, [0, 200]]]}}}]})");
    m_folder.write("door.lyti", R"~({"fill": "#0000ffff", "size": [50, 50],
        "timelines": {"open": {}, "vanish": {"calls": [[0.1, "@removeself(); tag(gone); removeself()"]]}},
        "anim": {"open": {"color": [[0, "#0000ff"], [0.1, "#ff0000"]]}}})~");
    run(R"~({"play": "story", "timelines": {"story": {"calls": [
            [0.5, "@motion(slide.lyti#up, hero); PLAY(door)"], [1, "@play(door, unknown); play(door, vanish)"]]}},
        "children": [{"fill": "#ff0000ff", "size": [50, 50], "member": "@tag(hero, first)"},
                     {"fill": "#ff0000ff", "size": [50, 50], "pos": [100, 0], "member": "@tag(hero)"},
                     {"layout": "door.lyti", "pos": [300, 0], "extTags": "holder", "member": "@tag(door)"}]})~");
    render();
    EXPECT_EQ(pixel(25, 25), kRed);
    EXPECT_EQ(pixel(325, 25), kBlue);
    wait(0.8f);
    render();
    EXPECT_EQ(pixel(25, 25), kBlack);
    EXPECT_EQ(pixel(25, 225), kRed);
    EXPECT_EQ(pixel(125, 225), kRed);
    EXPECT_EQ(pixel(325, 25), kRed);
    wait(0.5f);
    EXPECT_EQ(tagged("holder"), nullptr);
    EXPECT_THAT(scene->take(), IsEmpty());
}

TEST_F(ScriptedScene, MistakesGoToTheLogAndStopNothing) {
    m_folder.write("two.lyti",
                   R"({"anim": {"a": {"zoom": [[0, 1]]}}, "children": [{"anim": {"a": {"zoom": [[0, 1]]}}}]})");
    m_folder.write("one.lyti", R"({"anim": {"a": {"zoom": [[0, 1]]}}})");
    // As it is read, it asks for itself again.
    m_folder.write(
        "self.lyti",
        R"~({"anim": {"a": {"zoom": [[0, 1], [1, 2]]}}, "member": "@tag(me); motion(self.lyti#a, me)"})~");
    run(R"~({"play": "go", "timelines": {"go": {"calls": [[0.1, "plain"]]}}, "children": [{"member": "m_plain"},
        {"member": "@oops;frob(a);play();tag(x);motion(no.lyti#a,x);motion(two.lyti,x);motion(one.lyti#b,x);motion(x)"},
        {"layout": "self.lyti"}]})~");
    wait(0.2f);
    EXPECT_THAT(scene->take(),
                ElementsAre("oops", "Unknown command : frob",
                            "error: play has no params. ex) play(tag,[timeline name]) ", "no.lyti#a : not exist",
                            "two.lyti motion map failed", "one.lyti has no \"b\" timeline",
                            "self.lyti#a : not exist", "!!! runKeloCommandSet : pCmdSet is null!!"));
    EXPECT_EQ(Timelines::of(tagged("me"))->playing(), "a");
    EXPECT_FALSE(scene->assignMember("m_plain", scene));
    EXPECT_TRUE(scene->assignMember("@tag(self)", scene));
    EXPECT_FALSE(scene->hasTagStr("self"));
}

TEST_F(ScriptedScene, CommandsOutliveTheirNodeAndSceneWithoutHoldingThem) {
    const long objects = Object::liveCount();
    run(R"~({"timelines": {"idle": {"calls": [[1, "@tag(x)"]]}}, "children": [{"member": "@tag(victim); onClick()"}]})~");
    Node* victim = tagged("victim");
    Ref<KeloCommandAction> action =
        KeloCommandAction::create(scene, "@tag(x);play(x);onClick();removeself()", victim)->copy();
    victim->setUserObject(make<String>("@removeself()"), KeloScene::kMenuCommandKey);
    scene->onMenuItemSector2KeloCommandAction(victim);
    step(2);
    EXPECT_EQ(action->getCommandSet()->getCommands().front()->getNode(), nullptr);
    action->execute();

    scene.reset();
    Director::shared().changeScene(m_scene);
    step();
    action->execute();
    action.reset();
    EXPECT_EQ(Object::liveCount(), objects);
}
