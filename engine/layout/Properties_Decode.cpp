/*
 * Turns JSON values into the types that node properties use. Each decoder checks the kind of value
 * first and answers false on a mismatch, which lets Properties log the bad property. Numbers pass
 * through bounded, and pairs are built from two of them. Lengths may also be written as a
 * percentage with an offset, and pictures are fetched through the shared frame and texture caches.
 */
#include "engine/layout/Properties.h"

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <charconv>

namespace engine::layout {
namespace {

constexpr double kLargestNumber = 1e6;

// NaN needs its own case because clamp would let it through; from_chars accepts "nan" as a number,
// so a text can produce it.
float bounded(double number) {
    return std::isnan(number) ? 0 : static_cast<float>(std::clamp(number, -kLargestNumber, kLargestNumber));
}

/// Takes a number off the front of `text`.
std::optional<float> takeNumber(std::string_view& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text that is no number leaves the end at the start, so nothing is removed and the caller
    // sees the text unchanged.
    text.remove_prefix(end - text.data());
    return error == std::errc() ? std::optional(bounded(number)) : std::nullopt;
}

// A number is taken as points. A text needs a percentage and may add an offset: "50% + 10" of 320
// gives 160 + 10 = 170.
std::optional<float> decodeLength(const Json& value, float whole) {
    if (float points = 0; decode(value, points))
        return points;
    std::string compact(view(value));
    std::erase(compact, ' ');
    std::string_view text = compact;
    const auto percent = takeNumber(text);
    if (!percent || !text.starts_with('%'))
        return std::nullopt;
    // A plus sign is skipped here because from_chars does not accept one. A minus sign stays, as
    // it belongs to the number that follows.
    text.remove_prefix(text.starts_with("%+") ? 2 : 1);
    const auto extra = text.empty() ? 0 : takeNumber(text);
    // Anything left after the offset makes the whole length invalid, as in "50%+10px".
    if (!extra || !text.empty())
        return std::nullopt;
    return bounded(whole * *percent / 100 + *extra);
}

template <class Pair>
bool decodePair(const Json& value, Pair& result) {
    const bool isPair = value.IsArray() && value.Size() == 2;
    // Both parts go into locals first, so a bad second part leaves the result untouched. A lone 5
    // is decoded twice and gives {5, 5}; an array of another length fails as a number.
    float first = 0, second = 0;
    if (!decode(isPair ? value[0] : value, first) || !decode(isPair ? value[1] : value, second))
        return false;
    result = {first, second};
    return true;
}

} // namespace

bool decode(const Json& value, bool& result) {
    if (value.IsBool())
        result = value.GetBool();
    return value.IsBool();
}

bool decode(const Json& value, int& result) {
    // A number written with a decimal point, such as 3.0, is no integer to RapidJSON and is
    // refused.
    if (value.IsInt())
        result = value.GetInt();
    return value.IsInt();
}

bool decode(const Json& value, float& result) {
    if (value.IsNumber())
        result = bounded(value.GetDouble());
    return value.IsNumber();
}

bool decode(const Json& value, std::string& result) {
    if (value.IsString())
        result = view(value);
    return value.IsString();
}

bool decode(const Json& value, Color& result) {
    const std::string_view text = view(value);
    const char* const end = text.data() + text.size();
    uint32_t number = 0;
    // Accepts six hex digits, or eight with the alpha last. Parsing must reach the end of the
    // text, which rules out "#12345g". Eight digits just fill the 32 bits: "#ff000080" splits into
    // ff0000 and an alpha of 128.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, number, 16).ptr != end)
        return false;
    result = text.size() == 7 ? Color::hex(number) : Color::hex(number >> 8, uint8_t(number));
    return true;
}

bool decode(const Json& value, Blend& result) {
    if (view(value) != "add" && view(value) != "normal")
        return false;
    result = view(value) == "add" ? Blend::additive() : Blend::normal();
    return true;
}

bool decode(const Json& value, Vec2& result) {
    return decodePair(value, result);
}

bool decode(const Json& value, Size& result) {
    return decodePair(value, result);
}

bool decode(const Json& value, Particles::Range& result) {
    return decodePair(value, result);
}

bool decode(const Json& value, Ref<Frame>& result) {
    std::string name;
    if (!decode(value, name))
        return false;
    // A slash means a picture in a sheet: "ui/shop/coin.png" is the frame "coin.png" of
    // ui/shop.plist in the picture folder. A name without a slash is a picture file of its own.
    if (const size_t slash = name.rfind('/'); slash != name.npos) {
        FrameCache& frames = FrameCache::shared();
        const bool loaded = frames.loadSheet(kPictureFolder + name.substr(0, slash) + ".plist");
        result = loaded ? frames.frame(name.substr(slash + 1)) : nullptr;
    } else {
        Texture* texture = TextureCache::shared().load(kPictureFolder + name);
        result = texture ? make<Frame>(texture) : nullptr;
    }
    // True even for a null frame, so the caller gets it as a given value and does not report the
    // property as well.
    return true;
}

// Unlike the other pairs, a lone number is refused here. Percentages of the first part refer to
// the width, those of the second to the height.
std::optional<Vec2> decodeLengths(const Json& value, Size whole) {
    if (!value.IsArray() || value.Size() != 2)
        return std::nullopt;
    const auto x = decodeLength(value[0], whole.width), y = decodeLength(value[1], whole.height);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

} // namespace engine::layout
