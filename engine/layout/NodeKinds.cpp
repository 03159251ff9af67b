/*
 * Works out which class a node needs and carries its layout properties over to the finished node.
 * impliedType only peeks, so whatever it looks at can still be taken afterwards. applyKind picks
 * one helper by the node's dynamic type, then applies the size, colour and opacity that all nodes
 * share. The helpers take each property by name, which marks it as used; what a helper leaves
 * untaken can later be logged as unknown. Absent properties mostly fall back to the node's present
 * value, but some have a fixed default.
 */
#include "engine/layout/NodeKinds.h"

#include "engine/layout/Layout.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"

#include <algorithm>

namespace engine::layout {
namespace {

// Caps both the burst count and the rate, so a burst of 5000 becomes 2000 and a negative one 0.
constexpr int kMostParticles = 2000;
constexpr float kParticleSize = 16;

// Peeks rather than takes, because applyText still has to take "font" after the class has been
// chosen.
bool usesBitmapFont(const Properties& properties) {
    const Json* font = properties.peek("font");
    return font && view(*font).ends_with(".fnt");
}

/// The enumerator whose position in `words` is that of the property's value.
template <class Enum>
std::optional<Enum> getChoice(Properties& properties, const char* name, std::array<std::string_view, 3> words) {
    const Json* value = properties.take(name);
    if (!value)
        return std::nullopt;
    // The position becomes the enumerator, so the words must stand in the order of the enum:
    // "right" is at position 2 and gives the enumerator of value 2. A value that is no string
    // reads as empty text, matches no word and is reported.
    if (const auto word = std::ranges::find(words, view(*value)); word != words.end())
        return static_cast<Enum>(word - words.begin());
    properties.reportBad(name);
    return std::nullopt;
}

// Reads a pair of colour and size. A null counts as absent and is not logged, so a node can write
// null to get the default effect in place of the one in its style.
TextStyle::Effect getEffect(Properties& properties, const char* name) {
    TextStyle::Effect effect;
    if (const Json* value = properties.take(name); value && !value->IsNull())
        if (!value->IsArray() || value->Size() != 2 || !decode((*value)[0], effect.color) ||
            !decode((*value)[1], effect.size))
            properties.reportBad(name);
    return effect;
}

// Serves text nodes as well as the captions of buttons. An absent "align" or "valign" means
// centred, whatever the node had before, whereas size and boldness keep the label's own value.
void applyText(TextNode& node, Properties& properties) {
    node.setText(layoutText(properties.get<std::string>("text").value_or("")));
    node.setMaxWidth(properties.get<float>("maxWidth").value_or(0));
    node.setAlign(getChoice<Align>(properties, "align", {"left", "center", "right"}).value_or(Align::Center));
    const auto font = properties.get<std::string>("font");
    // A bitmap font is a file in the picture folder and is replaced only when one is named. A
    // Label further down gets the font name as it is written, without the folder.
    if (auto* bitmap = dynamic_cast<BitmapLabel*>(&node); bitmap && font)
        bitmap->setFont(kPictureFolder + *font);

    auto* label = dynamic_cast<Label*>(&node);
    // The remaining properties exist for Label alone. On a bitmap label they stay untaken, so
    // reportUnused can log a "fontSize" there.
    if (!label)
        return;
    label->setFont(font.value_or(""));
    label->setFontSize(properties.get<float>("fontSize").value_or(label->fontSize()));
    label->setBold(properties.get<bool>("bold").value_or(label->style().bold));
    label->setVAlign(getChoice<VAlign>(properties, "valign", {"top", "center", "bottom"}).value_or(VAlign::Center));
    const TextStyle::Effect stroke = getEffect(properties, "stroke"), shadow = getEffect(properties, "shadow");
    label->setStroke(stroke.color, stroke.size);
    label->setShadow(shadow.color, shadow.size);
}

// Takes one number for all four sides or a list of four: 12 gives 12 on each side. A list of any
// other length is decoded as if it were a number, which fails, so it is reported like a negative
// side.
std::optional<NineSlice::Insets> getInsets(Properties& properties) {
    const Json* value = properties.take("insets");
    if (!value)
        return std::nullopt;
    const bool listed = value->IsArray() && value->Size() == 4;
    float sides[4];
    for (unsigned i = 0; i < 4; ++i) {
        if (!decode(listed ? (*value)[i] : *value, sides[i]) || sides[i] < 0) {
            properties.reportBad("insets");
            return std::nullopt;
        }
    }
    return NineSlice::Insets{sides[0], sides[1], sides[2], sides[3]};
}

void applyPanel(NineSlice& panel, Frame* frame, std::optional<NineSlice::Insets> insets) {
    if (frame)
        panel.setFrame(frame);
    if (insets)
        panel.setInsets(*insets);
}

// An absent "image" leaves the frame alone, but one that could not be loaded still counts as given
// and passes a null frame to setFrame.
void applySprite(Sprite& sprite, Properties& properties) {
    if (const auto frame = properties.get<Ref<Frame>>("image"))
        sprite.setFrame(*frame);
    sprite.setFlippedX(properties.get<bool>("flipX").value_or(sprite.isFlippedX()));
    sprite.setFlippedY(properties.get<bool>("flipY").value_or(sprite.isFlippedY()));
    sprite.setBlend(properties.get<Blend>("blend").value_or(sprite.blend()));
}

void applyButton(Button& button, Properties& properties) {
    // The presence of "panel" decides for all three states: the pressed and disabled pictures then
    // become nine-slices too, with the same insets. "image" is not read in that case.
    const bool stretches = properties.has("panel");
    const auto insets = getInsets(properties);
    for (const auto& [name, state] : {std::pair(stretches ? "panel" : "image", Button::State::Normal),
                                      {"pressedImage", Button::State::Pressed},
                                      {"disabledImage", Button::State::Disabled}}) {
        const Ref<Frame> frame = properties.get<Ref<Frame>>(name).value_or(nullptr);
        if (frame && stretches) {
            const auto panel = make<NineSlice>();
            applyPanel(*panel, frame, insets);
            button.setFace(panel, state);
        } else if (frame) {
            button.setFace(Sprite::fromFrame(frame), state);
        }
    }
    // Without "text" there is no caption, and the font, alignment and other text properties stay
    // untaken.
    if (properties.has("text")) {
        const Ref<TextNode> caption =
            usesBitmapFont(properties) ? Ref<TextNode>(make<BitmapLabel>()) : Ref<TextNode>(make<Label>());
        applyText(*caption, properties);
        // The caption has a colour property of its own because "color" is taken later, by
        // applyKind, for the button as a whole.
        caption->setColor(properties.get<Color>("textColor").value_or(Color{}));
        button.setCaption(caption);
    }
    // Taken even when there is no icon, so that a lone "iconScale" is not logged as unknown.
    const float iconScale = properties.get<float>("iconScale").value_or(1);
    if (const Ref<Frame> frame = properties.get<Ref<Frame>>("icon").value_or(nullptr)) {
        button.setIcon(Sprite::fromFrame(frame));
        button.icon()->setScale(iconScale);
    }
    button.placeCaption(properties.get<Vec2>("textAt").value_or(Vec2{}));
    if (const auto offset = properties.get<Vec2>("iconAt"))
        button.placeIcon(*offset);
    // Both of these fall back to true and not to the button's present state, unlike the touch
    // priority below.
    button.setGreysWhenDisabled(properties.get<bool>("grey").value_or(true));
    button.setEnabled(properties.get<bool>("enabled").value_or(true));
    button.setTouchPriority(properties.get<int>("priority").value_or(button.touchPriority()));
}

// Fields filled with read keep the value they had when the property is absent. Burst, rate and
// speed are instead set to zero, so a description has to ask for them.
void applyParticles(Particles::Settings& settings, Properties& properties) {
    using Range = Particles::Range;
    properties.read("image", settings.frame);
    properties.read("blend", settings.blend);
    settings.burst = std::clamp(properties.get<int>("burst").value_or(0), 0, kMostParticles);
    settings.rate = std::clamp<float>(properties.get<float>("rate").value_or(0), 0, kMostParticles);
    properties.read("duration", settings.duration);
    properties.read("life", settings.life);
    settings.speed = properties.get<Range>("speed").value_or(Range{});
    properties.read("angle", settings.angle);
    properties.read("area", settings.area);
    properties.read("gravity", settings.gravity);
    properties.read("drag", settings.drag);
    properties.read("rotation", settings.rotation);
    properties.read("spin", settings.spin);
    properties.read("fadeIn", settings.fadeIn);

    // Sizes are given as widths, while the settings want scales of the picture. With a frame 64
    // wide, the default size of 16 gives a scale of 0.25. The floor of 1 keeps an empty frame from
    // causing a division by zero.
    const float side = settings.frame ? std::max(settings.frame->size.width, 1.0f) : 1;
    const Range size = properties.get<Range>("size").value_or(Range{kParticleSize, kParticleSize});
    const Range endSize = properties.get<Range>("endSize").value_or(size);
    settings.startScale = {size.low / side, size.high / side};
    // Compares the middle of both ranges: a size of 16 and an endSize of [0, 16] give 16 / 32, so
    // particles end at half their scale. When the start sizes add up to zero, the growth is 1
    // instead of a division by zero.
    settings.growth = size.low + size.high > 0 ? (endSize.low + endSize.high) / (size.low + size.high) : 1;

    properties.read("color", settings.startColor);
    const Color start = settings.startColor;
    // By default a particle keeps its start colour and fades to full transparency, so the start
    // colour must have been read before this.
    settings.endColor = properties.get<Color>("endColor").value_or(Color{start.r, start.g, start.b, 0});
    if (const Json* palette = properties.take("palette"); palette && palette->IsArray())
        for (const Json& entry : palette->GetArray())
            if (!decode(entry, settings.palette.emplace_back()))
                properties.reportBad("palette");
}

void applyEmitter(Particles& particles, Properties& properties) {
    if (const Json* description = properties.take("particles"); description && description->IsObject()) {
        // The description is a property set of its own, with the node's set outside it, so a
        // "$name" inside can use variables of the node and of those above it. Its unknown names
        // are logged here, since the node's own report sees only "particles".
        Properties settings(properties.file(), &properties);
        settings.merge(*description);
        applyParticles(particles.settings(), settings);
        settings.reportUnused();
    } else if (description) {
        properties.reportBad("particles");
    }
    if (properties.get<bool>("startFromVisible").value_or(false))
        particles.setVisibilityListener([&particles](bool visible) {
            if (visible)
                particles.restart();
        });
}

// The alpha of the fill becomes the layer's opacity: "#00000080" gives 128. A separate "opacity"
// is applied later by applyKind and replaces it.
void applyFill(ColorLayer& layer, Properties& properties) {
    if (const auto fill = properties.get<Color>("fill")) {
        layer.setColor(*fill);
        layer.setOpacity(fill->a);
    }
    layer.setBlend(properties.get<Blend>("blend").value_or(layer.blend()));
}

// A sprite that has a picture is scaled until it covers the size: a 50 by 50 sprite asked to be
// 100 by 25 gets the scales 2 and 0.5. A sprite with an empty side would divide by zero, so it
// gets a plain size like other nodes.
void applySize(Node& node, Size size) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->size().width > 0 && sprite->size().height > 0)
        node.setScale(size.width / sprite->size().width, size.height / sprite->size().height);
    else
        node.setSize(size);
}

} // namespace

std::string impliedType(const Properties& properties) {
    // The order decides when several are present, as the first match wins. A node with "selector",
    // "image" and "text" is a Button, and one with "panel" and "text" is a NineSlice.
    const std::pair<const char*, const char*> kTypes[] = {
        {"layout", "SubLayout"}, {"particles", "Particles"},
        {"selector", "Button"},  {"panel", "NineSlice"},
        {"image", "Sprite"},     {"text", usesBitmapFont(properties) ? "BitmapLabel" : "Label"},
        {"fill", "ColorLayer"}};
    for (const auto& [property, type] : kTypes)
        if (properties.has(property))
            return type;
    return "Node";
}

// At most one branch runs, the first that fits, and a node of any other class gets just the shared
// properties. These come last because applySize needs the dimensions that a sprite has from its
// frame, and because "opacity" has to win over the alpha of a fill.
void applyKind(Node& node, Properties& properties, Size parentSize) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        applySprite(*sprite, properties);
    } else if (auto* text = dynamic_cast<TextNode*>(&node)) {
        applyText(*text, properties);
    } else if (auto* panel = dynamic_cast<NineSlice*>(&node)) {
        applyPanel(*panel, properties.get<Ref<Frame>>("panel").value_or(nullptr), getInsets(properties));
    } else if (auto* button = dynamic_cast<Button*>(&node)) {
        applyButton(*button, properties);
    } else if (auto* particles = dynamic_cast<Particles*>(&node)) {
        applyEmitter(*particles, properties);
    } else if (auto* layer = dynamic_cast<ColorLayer*>(&node)) {
        applyFill(*layer, properties);
    } else if (auto* menu = dynamic_cast<Menu*>(&node)) {
        // A menu covers its parent unless "size" below says otherwise.
        menu->setSize(parentSize);
        menu->setTouchPriority(properties.get<int>("priority").value_or(menu->touchPriority()));
    }

    // A percentage with a negative part can fall below zero: "50%-400" of a parent 320 wide is
    // -240, which becomes 0.
    if (const auto size = properties.lengths("size", parentSize))
        applySize(node, {std::max(size->x, 0.0f), std::max(size->y, 0.0f)});
    if (const auto color = properties.get<Color>("color"))
        node.setColor(*color);
    if (const auto opacity = properties.get<float>("opacity"))
        node.setOpacity(toByte(*opacity));
}

} // namespace engine::layout
