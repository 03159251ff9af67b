/*
 * Checks text from decoding through layout to drawn pixels. The plain tests ask TextBlock for line
 * counts, sizes and painted bitmaps without a scene. The fixture tests put a label in the middle
 * of the screen, draw it, and measure the ink of one colour with extentOf(), so a label's text and
 * stroke get different colours. Bitmap fonts are written to the test folder first, with metrics
 * simple enough to work out positions by hand.
 */
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"
#include "tests/support/Colors.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TextStyle boxed(Size box) {
    TextStyle style;
    style.box = box;
    return style;
}

class Text : public EngineFixture {
protected:
    /// The bounding box of the drawn pixels of that colour near the middle of the screen.
    Rect extentOf(Color color) {
        render();
        // The low corner starts beyond the scanned area, so without a matching pixel high minus
        // low is negative and the result is clamped to an empty size.
        Vec2 low{640, 960}, high;
        for (float y = 380; y < 580; ++y)
            for (float x = 120; x < 520; ++x)
                if (near(pixel(x, y), color, 40)) {
                    low = {std::min(low.x, x), std::min(low.y, y)};
                    // A pixel covers the span from x to x + 1; without the addition a square on
                    // pixels 309 to 318 would measure 9 instead of 10.
                    high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
                }
        return {low.x, low.y, std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)};
    }

    template <class T>
    T* show(T* node) {
        node->setPosition({320, 480});
        m_scene->add(node);
        return node;
    }

    /// "A" is a red square of 10 points and "B" a blue one.
    void writeFont() {
        std::vector<Color> row(10, kRed);
        row.resize(20, kBlue);
        writePicture("fonts/f.png", std::vector(10, row));
        // B is drawn 1 point to the right and 10 points below the top of its line, and follows A 2
        // points closer than the advance says. There is no entry for "?".
        m_folder.write("fonts/f.fnt",
                       "info face=\"f\"\r\ncommon lineHeight=20 base=16\r\npage id=0 file=\"f.png\"\r\n"
                       "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6\r\n"
                       "char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\r\n"
                       "char id=66 x=10 y=0 width=10 height=10 xoffset=1 yoffset=10 xadvance=12\r\n"
                       "kerning first=65 second=66 amount=-2");
    }
};

TEST(Utf8, ReplacesWhatIsInvalid) {
    // One replacement stands for each faulty run and not for each byte: the lone FF, the three
    // bytes of an encoded surrogate, and the character cut off at the end.
    EXPECT_EQ(decodeUtf8("a\xFF한\xED\xA0\x80z\xE2\x82"), U"a\uFFFD한\uFFFDz\uFFFD");
}

TEST(TextBlock, WrapsAtWordsAndKeepsOneLineHeightInEveryScript) {
    const float line = TextBlock("Hello", {}).size().height;
    for (const char* text : {"안녕하세요", "こんにちは", "🐣", "bad \xFF"})
        EXPECT_EQ(TextBlock(text, {}).size().height, line) << text;
    EXPECT_EQ(TextBlock("one\ntwo", {}).lineCount(), 2);
    EXPECT_EQ(TextBlock("aaaa bbbb cccc", boxed({80, 0})).lineCount(), 3);
    // A single word wider than the box has no space to wrap at and is broken inside.
    EXPECT_GT(TextBlock("aaaaaaaaaaaaaaaa", boxed({80, 0})).lineCount(), 1);
    // Room for five syllables, so breaking inside words would take two lines.
    EXPECT_EQ(TextBlock("가나다 라마바 사아자", boxed({125, 0})).lineCount(), 3);
}

TEST(TextBlock, ShrinksOnlyWhatDoesNotFit) {
    TextStyle narrow;
    narrow.maxWidth = 150;
    EXPECT_EQ(TextBlock("Short", narrow).fontSize(), 24);
    EXPECT_NEAR(TextBlock("A far longer caption", narrow).size().width, 145, 5);

    EXPECT_EQ(TextBlock("Short", boxed({150, 25})).fontSize(), 24);
    const TextBlock block("This sentence is much too long for its little box", boxed({150, 50}));
    // The ink may reach 4 points beyond the 150 x 50 box on any side, since glyphs can overhang
    // their nominal bounds.
    const Rect ink = block.paint({}, {1, 1}).area;
    EXPECT_LT(block.fontSize(), 24);
    EXPECT_TRUE(ink.y >= -4 && ink.top() <= 54 && ink.x >= -4 && ink.right() <= 154);
}

TEST(TextBlock, PaintsAtTheDensityAskedForAndEmojiInTheirOwnColours) {
    TextStyle style;
    style.stroke = {kBlack, 2};
    const TextBlock block("🐣", style);
    const auto plain = block.paint(kBlue, {1, 1}), dense = block.paint(kBlue, {2, 3});
    EXPECT_NEAR(dense.width, 2 * plain.width, 2);
    EXPECT_NEAR(dense.height, 3 * plain.height, 6);
    // The bitmap grows with the density, but the area stays in points, so the picture is drawn at
    // the same size on screen.
    EXPECT_NEAR(dense.area.width, plain.area.width, 1);

    int yellow = 0;
    // A pixel takes four bytes, beginning with red, green and blue. The blue text colour fails the
    // red test, so the pixels counted here carry the emoji's own colours.
    for (size_t i = 0; i < plain.pixels.size(); i += 4)
        yellow += plain.pixels[i] > 200 && plain.pixels[i + 1] > 150 && plain.pixels[i + 2] < 120;
    EXPECT_GT(yellow, 50);
}

TEST_F(Text, LabelIsAlignedInItsBoxAndStrokedInAnotherColour) {
    auto* label = show(create<Label>("H", "Arial-BoldMT", 40, Size{200, 100}));
    label->setColor(kRed);
    label->setStroke(kBlue, 4);
    const Rect letter = extentOf(kRed), outline = extentOf(kBlue);
    EXPECT_LT((letter.center() - Vec2{320, 480}).length(), 2);
    // A stroke of 4 sticks out on both sides of the letter, which adds 8 to the width.
    EXPECT_NEAR(outline.width, letter.width + 8, 1.5);

    label->setAlign(Align::Right);
    label->setVAlign(VAlign::Top);
    // The box is 200 x 100 around {320, 480}, so its right edge lies at 420 and its top at 530.
    // The wider tolerance at the top leaves room for the space above a capital letter.
    EXPECT_NEAR(extentOf(kRed).right(), 420, 5);
    EXPECT_NEAR(extentOf(kRed).top(), 530, 12);

    // An emoji gets no stroke, which would cost far too much, and the letter after it keeps its own.
    label->setText("🥚H");
    EXPECT_NEAR(extentOf(kBlue).width, outline.width, 1.5);
    EXPECT_NEAR(extentOf(kBlue).center().x, extentOf(kRed).center().x, 1.5);
}

TEST_F(Text, LabelFollowsItsTextAndIsPaintedOnlyWhenSeen) {
    auto* label = show(create<Label>("I", 40));
    label->setColor(kRed);
    step();
    // Textures count as objects, so an unchanged number after drawing with the label far off
    // screen shows that no text was painted.
    const long objects = Object::liveCount();
    step(3);
    label->setX(5000);
    render();
    EXPECT_EQ(Object::liveCount(), objects) << "a texture was made";

    label->setX(320);
    EXPECT_LT(extentOf(kRed).width, 10);
    label->setText("IIIIII");
    EXPECT_GT(extentOf(kRed).width, 50);
    EXPECT_NEAR(extentOf(kRed).center().x, 320, 2);
    label->setText(" ");
    EXPECT_EQ(extentOf(kRed).width, 0);
}

TEST_F(Text, BitmapLabelPlacesKernsWrapsAndShrinks) {
    writeFont();
    auto* label = show(create<BitmapLabel>("A?B", "fonts/f.fnt"));
    // The unknown "?" takes no room, yet it keeps A and B from being kerned: 12 + 12 = 24, not 22.
    EXPECT_EQ(label->size(), (Size{24, 20}));
    label->setText("AB");
    // Kerned, the text is 12 - 2 + 12 = 22 wide and starts at 320 - 11 = 309. B follows at 309 +
    // 10 + 1 = 320, and its offset of 10 puts it in the lower half of the line, from 470.
    EXPECT_EQ(extentOf(kRed), (Rect{309, 480, 10, 10}));
    EXPECT_NEAR(extentOf(kBlue).x, 320, 0.5);
    EXPECT_EQ(extentOf(kBlue).y, 470);

    label->setText("AA AA B");
    label->setSize({50, 0});
    // "AA AA" would need 24 + 6 + 24 = 54, more than 50, so the break falls after the first word.
    // The second line, "AA B", is 24 + 6 + 12 = 42 wide.
    EXPECT_EQ(label->size(), (Size{42, 40}));
    label->setMaxWidth(21);
    // Shrinking from 42 to 21 halves the height of the two lines as well.
    EXPECT_EQ(label->size(), (Size{21, 20}));
}

TEST_F(Text, BadFontGivesNoLabelAndALogLine) {
    // Values that are missing or cut short must be refused without reading past them. The next
    // font parses, but its picture does not exist, and the log names that picture.
    m_folder.write("junk.fnt", "common lineHeight=\npage file=\"\nchar id=");
    m_folder.write("bare.fnt", "common lineHeight=9\npage id=0 file=\"lost.png\"\nchar id=65");
    for (const char* file : {"none.fnt", "junk.fnt", "bare.fnt"})
        EXPECT_FALSE(create<BitmapLabel>("A", file)) << file;
    EXPECT_TRUE(logged("none.fnt") && logged("junk.fnt") && logged("lost.png"));
}

} // namespace
