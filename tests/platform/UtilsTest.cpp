/*
 * Checks the text helpers on plain values, and the node helpers on a small layout tree and on
 * rendered pixels. The node tests need the engine fixture for its folder, scene and picture.
 */
#include "platform/Utils.h"

#include "engine/core/Containers.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

using UtilsNodes = EngineFixture;

TEST(Utils, SubstringsCountCharacters) {
    // Positions count UTF-8 characters, so the second Korean one is found at 1 and not at byte 3.
    // A count past the end is cut short. A stray continuation byte makes the result empty, whereas
    // a cut-off last character is passed through.
    const struct {
        const char* text;
        size_t start, count;
        const char* expected;
    } cases[] = {{"가나다", 1, 1, "나"},  {"가나다", 2, 5, "다"}, {"가나다", 3, 1, ""},
                 {"abc", 1, 0, ""},       {"ab\x80", 0, 1, ""},   {"aé😀b", 1, std::string::npos, "é😀b"},
                 {"a\xEA", 0, 9, "a\xEA"}};
    for (const auto& [text, start, count, expected] : cases)
        EXPECT_EQ(Utils::getSubstring(text, start, count), expected);
}

TEST(Utils, WritesNumbersAndFindsTexts) {
    EXPECT_EQ(Utils::to_string<int>(-1234567), "-1234567");
    // Floats keep six significant digits, so the last digit of 1234567 is lost.
    EXPECT_EQ(Utils::to_string<float>(1234567), "1.23457e+06");
    EXPECT_EQ(Utils::to_string<float>(2.5f), "2.5");

    const auto array = make<Array>();
    // An element that is not a string has to be passed over.
    array->append(make<Bool>(true));
    array->append(make<String>("m1"));
    EXPECT_TRUE(Utils::arrayContainsString(array, "m1"));
    EXPECT_FALSE(Utils::arrayContainsString(array, "m"));
    EXPECT_FALSE(Utils::arrayContainsString(nullptr, ""));
}

TEST_F(UtilsNodes, FindsAndRemovesChildrenByTag) {
    // Tag 7 sits on a grandchild and on two direct children, so the order of each search shows in
    // its result.
    m_folder.write("tree.lyti", R"({"extTags": "x", "children": [{"children": [{"tag": 7, "extTags": "x"}]},
                                                                 {"tag": 7, "extTags": "x"}, {"tag": 7}]})");
    Node* root = Utils::readNodeFromLayout("tree.lyti", 3, 4);
    EXPECT_EQ(root->position(), (Vec2{3, 4}));
    Node* grandchild = root->children()[0]->children()[0];
    // Goes down into the first child before looking at the second, and passes over the root, which
    // has the tag too.
    EXPECT_EQ(Utils::getChildByStringTagRecursive(root, "x"), grandchild);
    // Looks at the direct children first, so the grandchild is not the one found.
    EXPECT_EQ(Utils::getChildByTagRecursive(root, 7), root->children()[1]);
    // Removes both direct children with the tag and leaves the deeper one.
    Utils::removeAllChildWithTag(7, root);
    EXPECT_EQ(Utils::getChildByTagRecursive(root, 7), grandchild);
    EXPECT_EQ(Utils::readNodeFromLayout("missing.lyti", 0, 0), nullptr);
}

TEST_F(UtilsNodes, AStrokeSurroundsTheSpriteAndLeavesItAsItWas) {
    writePicture("square.png", 40, 40, Color{});
    Sprite* sprite = Sprite::fromFile("square.png");
    sprite->setAnchor({0, 0});
    sprite->setPosition({100, 100});
    // Added before the sprite, so it is drawn beneath it.
    m_scene->add(Utils::createStroke(sprite, 10, Color::hex(0xFF0000), 255));
    m_scene->add(sprite);
    render();
    EXPECT_EQ(pixel(120, 120), Color{});
    // The sprite covers 100 to 140, so 92 lies 8 outside its edge, within the stroke of 10.
    EXPECT_EQ(pixel(92, 120), Color::hex(0xFF0000));
    EXPECT_EQ(pixel(120, 148), Color::hex(0xFF0000));
    // 9 away on both axes is about 12.7 from the corner, beyond the stroke's 10.
    EXPECT_EQ(pixel(91, 91), Color::hex(0)); // the corners are round
}
