/*
 * Builds node trees from JSON layouts and checks placement, styles, the binding of names to C++
 * members and the handling of faults. Faults come in two grades: a broken structure refuses the
 * whole file, while a bad value is logged and the rest is built. m_log gathers the messages, so an
 * empty log shows that a layout was accepted without complaint. The type registry and the text
 * source are shared by the whole process.
 */
#include "engine/layout/Layout.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

struct Shop : Node, LayoutBindable {
    void bindLayout(Bindings& b) override {
        b.member("m_price", price);
        b.member("m_picture", picture);
        b.selector("onBuy", this, &Shop::onBuy);
    }
    void onBuy(Node* sender) { bought = sender->tag(); }
    void setStock(int count) { stock = count; }

    Ref<Label> price;
    Ref<Sprite> picture;
    int bought = 0, stock = 0;
};

struct Owner : Node, LayoutBindable {
    // Accepts every name offered, so names lists just those that no class in the layout claimed.
    bool assignMember(const std::string& name, Node*) override { return names += name, true; }
    std::string names;
};

class Layouts : public EngineFixture {
protected:
    Layouts() {
        writePicture("lytResources/p.png", 40, 20, {255, 0, 0});
        LoaderRegistry::shared().add<Shop>("Shop").property("stock", &Shop::setStock);
    }
    // The text source is global and would otherwise carry over into later tests.
    ~Layouts() override { setLayoutTextSource({}); }

    static std::string textOf(Node* node) { return dynamic_cast<TextNode&>(*node).text(); }
};

TEST_F(Layouts, PlacesChildren) {
    // The parent is 200 x 100 and the picture 40 x 20, centred by default: (200 - 40) / 2 = 80 and
    // (100 - 20) / 2 = 40. "pos" sets the centre from the parent's corner, while "at" shifts it
    // from the middle: 100 + 10 = 110, less half of the doubled width 80, gives 70.
    const std::pair<const char*, Rect> kCases[] = {
        {R"({"image": "p.png"})", {80, 40, 40, 20}},
        {R"({"image": "p.png", "pos": [20, 10]})", {0, 0, 40, 20}},
        {R"({"image": "p.png", "at": [10, -10], "scale": [2, 1]})", {70, 30, 80, 20}},
        {R"({"image": "p.png", "anchor": [1, 1]})", {160, 80, 40, 20}},
        {R"({"image": "p.png", "pos": ["100% - 20", "50%+5"]})", {160, 45, 40, 20}},
        {R"({"image": "p.png", "size": ["100%", 10]})", {0, 45, 200, 10}},
        {R"({"panel": "p.png", "size": ["100%-20", "100%"]})", {10, 0, 180, 100}},
        {R"({"selector": "onX", "image": "p.png"})", {80, 40, 40, 20}},
        {R"({"type": "ButtonMenu"})", {0, 0, 200, 100}},
        {R"({"size": [5, 5], /* a comment */ })", {0, 0, 5, 5}},
    };
    for (const auto& [child, bounds] : kCases) {
        // Wraps every case in a trailing comma and a comment, so each one also checks that the
        // parser accepts them.
        Node* root = buildLayout(std::string(R"({"size": [200, 100], "children": [)") + child + ", // more\n]}");
        ASSERT_TRUE(root) << child;
        EXPECT_EQ(root->children()[0]->bounds(), bounds) << child;
    }
    // Rows 30 apart are centred on the parent, from 30 down to -30, and "at" is added to a child's
    // row.
    Node* column = buildLayout(R"({"column": 30, "children": [{}, {}, {"at": [5, 0]}]})");
    EXPECT_EQ(column->children()[0]->position(), (Vec2{0, 30}));
    EXPECT_EQ(column->children()[2]->position(), (Vec2{5, -30}));
    EXPECT_EQ(m_log, std::vector<std::string>{});
}

TEST_F(Layouts, MergesStylesAndFillsInVariablesAndTexts) {
    setLayoutTextSource([](const std::string& key) { return "<" + key + ">"; });
    // Nothing below imports this file, yet "low" must be found.
    m_folder.write("ui/styles.lyti", R"({"styles": {"low": {"z": 1, "tag": 1, "rotation": 1}}})");
    m_folder.write("more.lyti", R"({"styles": {"titled": {"style": "low", "tag": 2,
        "children": [{"text": "$title", "tag": "$unset"}]}}})");
    // Later sources win: the tag 2 of "titled" beats the 1 of "low", the rotation 3 of "turned"
    // beats 1, and the node's own z of 4 beats them all. Children of a style come before the
    // node's own. A doubled @ stands for a plain one, and "$0.99" is no variable and stays text.
    // An unset variable leaves the tag alone without a message.
    Node* root = buildLayout(R"({"import": ["more.lyti"], "styles": {"turned": {"rotation": 3}},
        "style": ["titled", "turned"], "z": 4, "$title": "@key", "extTags": " a, b c ,",
        "children": [{"text": "@@home"}, {"text": "$0.99"}]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(std::tuple(root->tag(), root->rotation(), root->zOrder()), std::tuple(2, 3.f, 4));
    // Tags are split at commas and trimmed; inner spaces stay and empty entries go.
    EXPECT_EQ(root->getTagStrs(), (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(textOf(root->children()[0]) + textOf(root->children()[1]) + textOf(root->children()[2]),
              "<key>@home$0.99");
    EXPECT_EQ(m_log, std::vector<std::string>{});
}

TEST_F(Layouts, BindsToTheNearestClassThatKnowsTheNameThenToTheOwner) {
    // The name is already registered by the fixture. The first registration must stand, or the
    // cast below would give null.
    LoaderRegistry::shared().add<Node>("Shop");
    // The sprite does not know "onBuy", so the search goes on upwards, out of this file and into
    // the Shop that includes it.
    m_folder.write("picture.lyti",
                   R"({"image": "p.png", "children": [{"selector": "onBuy", "tag": 7, "size": [50, 50]}]})");
    auto* owner = create<Owner>();
    const Ref<Shop> shop = dynamic_cast<Shop*>(buildLayout(R"({"type": "Shop", "stock": 3, "children": [
        {"text": "5", "member": "m_price"}, {"member": "m_other"},
        {"layout": "picture.lyti", "member": "m_picture", "pos": [100, 100]}]})",
                                                           owner));
    ASSERT_TRUE(shop && shop->price && shop->picture);
    // Shop claimed the other two members, so only the name it does not know reached the owner.
    EXPECT_EQ(owner->names, "m_other");
    EXPECT_EQ(shop->stock, 3);
    EXPECT_EQ(m_log, std::vector<std::string>{});
    m_scene->add(shop);
    tap({100, 100});
    EXPECT_EQ(shop->bought, 7);
}

TEST_F(Layouts, LogsAMemberThatIsMissingOrOfAnotherType) {
    auto* owner = create<Owner>();
    // The child is a plain node and m_price wants a Label. Shop knows the name, so the search ends
    // there and the owner is not asked.
    auto* shop =
        dynamic_cast<Shop*>(buildLayout(R"({"type": "Shop", "children": [{"member": "m_price"}]})", owner));
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->price);
    EXPECT_EQ(owner->names, "");
    EXPECT_EQ(m_log.size(), 2u);
    EXPECT_TRUE(logged("LayoutTest.cpp function:"));
}

TEST_F(Layouts, RefusesBadFilesByName) {
    // Each style from s0 to s6 names the next one fifty times. Expanding s0 in full would visit s7
    // 50^7 times, about 780 billion, so the reader has to give up early.
    std::string deep, styles = R"({"style": "s0", "styles": {"s7": {})";
    // Nesting this deep would exhaust the stack of a reader that recursed without a limit.
    for (int i = 0; i < 20'000; ++i)
        deep += R"({"children": [)";
    for (int i = 0; i < 20'000; ++i)
        deep += "]}";
    for (int i = 0; i < 7; ++i) {
        styles += ", \"s" + std::to_string(i) + R"(": {"style": [)";
        for (int copy = 0; copy < 50; ++copy)
            styles += "\"s" + std::to_string(i + 1) + "\",";
        styles += "]}";
    }
    // "disguised" includes itself under another spelling of its path, so comparing the raw names
    // would miss the loop. "ancestor" meets its own style again in a child, twice at each level.
    const std::pair<std::string, std::string> kFiles[] = {
        {"empty", ""},
        {"cut", R"({"children": [)"},
        {"list", "[]"},
        {"type", R"({"children": [{"type": "Nothing"}]})"},
        {"child", R"({"children": [3]})"},
        {"self", R"({"children": [{"layout": "self"}]})"},
        {"disguised", R"({"layout": "./disguised"})"},
        {"lost", R"({"layout": "nowhere"})"},
        {"style", R"({"style": "none"})"},
        {"circle", R"({"style": "a", "styles": {"a": {"style": "a"}}})"},
        {"ancestor", R"({"style": "a", "styles": {"a": {"children": [{"style": "a"}, {"style": "a"}]}}})"},
        {"deep", deep},
        {"explosive", styles + "}}"},
    };
    for (const auto& [name, text] : kFiles) {
        m_folder.write(name, text);
        m_log.clear();
        EXPECT_FALSE(readLayout(name)) << name;
        // The message has to name the file, as a maintainer would otherwise not know which layout
        // to mend.
        EXPECT_TRUE(logged(name + ":")) << name;
    }
    EXPECT_FALSE(readLayout("absent"));
}

TEST_F(Layouts, BuildsTheRestAroundABadValue) {
    // Among these are a misspelt key, a colour with a digit that is not hexadecimal, key frames
    // whose times run backwards and an unknown easing. The tag shows that the node around the
    // fault was kept.
    for (const char* fault :
         {R"("image": "lost.png")", R"("image": "lost/frame.png")", R"("colour": 1)", R"("pos": ["5", 1])",
          R"("color": "#12345g")", R"("text": "x", "stroke": 3)", R"("loop": {"zoom": [[1, 1], [0, 2]]})",
          R"("anim": {"a": {"move": [[0, [0, 0], "wobble"]]}})"}) {
        m_log.clear();
        Node* root = buildLayout(std::string(R"({"tag": 5, )") + fault + "}");
        EXPECT_TRUE(root && root->tag() == 5 && !m_log.empty()) << fault;
    }
}

TEST_F(Layouts, ParticlesThatStartFromVisibleStartOverWhenShownAgain) {
    // Three particles at once, each living exactly half a second, so waiting a second leaves none.
    constexpr const char* kPuff = R"("particles": {"image": "lytResources/p.png", "burst": 3, "life": [0.5, 0.5]})";
    Node* root = buildLayout(std::string(R"({"children": [{)") + kPuff + R"(}, {)" + kPuff +
                             R"(, "startFromVisible": true}]})");
    ASSERT_TRUE(root);
    m_scene->add(root);
    const auto live = [root] {
        std::vector<size_t> counts;
        for (Node* child : root->children())
            counts.push_back(dynamic_cast<Particles&>(*child).count());
        return counts;
    };
    const auto showAll = [root](bool shown) {
        for (Node* child : root->children())
            child->setVisible(shown);
    };
    step();
    EXPECT_EQ(live(), (std::vector<size_t>{3, 3})) << "both start at once";
    wait(1);
    // The nodes are visible already, so this is no change and must not start them again.
    showAll(true);
    step();
    EXPECT_EQ(live(), (std::vector<size_t>{0, 0})) << "shown while shown";
    showAll(false);
    step();
    showAll(true);
    step();
    // Only the second restarts after being hidden; a plain burst is spent once.
    EXPECT_EQ(live(), (std::vector<size_t>{0, 3}));
}

TEST_F(Layouts, ParsesOnceAndFreesWhatItBuilt) {
    m_folder.write("inner", R"({"anim": {"Default Timeline": {"zoom": [[0, 0], [9, 1]]}}})");
    m_folder.write("a", R"({"timelines": {"Default Timeline": {"loop": true}}, "children": [
        {"selector": "onX", "text": "x", "loop": {"rotation": [[0, 0], [1, 9]]}},
        {"layout": "inner", "startFromVisible": true}]})");
    // Lets go of leftovers first, so that they are not counted in the baseline.
    step();
    const long objects = Object::liveCount();
    m_scene->add(readLayout("a"));
    // The file is now unreadable as a layout, so the next read succeeds only from what was parsed
    // before.
    m_folder.write("a", "broken since");
    EXPECT_TRUE(readLayout("a"));
    step(2);
    m_scene->removeAll();
    step();
    // Both trees must be gone, the one never added to the scene as well, and running loops must
    // not keep their nodes alive.
    EXPECT_EQ(Object::liveCount(), objects);
}

} // namespace
