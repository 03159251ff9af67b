#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Keypadable;
class Sprite;
class Touchable;
} // namespace engine

/// The framework's toolbox: language, tree searches, layouts, time and a random generator.
class KeloUtil {
public:
    using Nodes = std::vector<engine::Node*>;
    using Touchables = std::vector<engine::Touchable*>;
    using Keypadables = std::vector<engine::Keypadable*>;

    static constexpr int kAnyDepth = 999999;

    KeloUtil() = delete;

    // --- Language

    /// The override, or else the two-letter code of the device's language ("en" for an unknown one).
    static std::string getCurrentLanguageCode();
    /// Sets the override; an empty code clears it.
    static void setCurrentLanguageCode(const std::string& code) { g_strSpecificLanguageCode = code; }
    /// Texts like "pt-BR" in the order of preference; "en-US" stands in for each unsupported one.
    static std::vector<std::string> getPreferredLanguageAndRegions();
    static bool isTranditionalChinese(const std::string& language, const std::string& region);
    /// Turns full-width currency signs, which many fonts lack, into plain ones. Invalid UTF-8 stays as it is.
    static std::string getSafePriceString(const std::string& text);

    static inline std::string g_strSpecificLanguageCode;

    // --- Searches, all depth-first and in pre-order. `depth` counts the levels below `node`, which may be null.

    static engine::Node* findFirstChildByTag(engine::Node* node, const std::string& tag, bool includeSelf);
    static engine::Node* findFirstChildByTag(engine::Node* node, int tag, bool includeSelf);
    static void findAllChildsByTag(engine::Node* node, int tag, Nodes& found, int depth = kAnyDepth,
                                   bool includeSelf = true);
    static void findAllChildsByTag(engine::Node* node, const std::string& tag, Nodes& found, int depth = kAnyDepth,
                                   bool includeSelf = true);
    template <class T>
    static void findAllChildsByClass(engine::Node* node, std::vector<T*>& found, int depth, bool includeSelf) {
        collect(node, found, depth, includeSelf, [](const T&) { return true; });
    }

    // --- Input sweeps: collect what is on, switch it off, and later switch exactly that on again.

    static void findAllTouchEnable(engine::Node* node, bool includeSelf, Touchables& found);
    static Touchables findAllTouchEnable(engine::Node* node, bool includeSelf);
    static void findAllKeyPadEnable(engine::Node* node, bool includeSelf, Keypadables& found);
    static Keypadables findAllKeyPadEnable(engine::Node* node, bool includeSelf);
    static void setAllTouchEnable(const Touchables& receivers, bool enabled);
    static void setAllKeyPadEnable(const Keypadables& receivers, bool enabled);

    // --- Nodes

    /// `point` is in the node's own coordinates; the edges count as inside.
    static bool isPositionInsideNode(const engine::Node* node, engine::Vec2 point);
    static engine::Vec2 getCenterOfContentSize(const engine::Node* node);
    /// A copy of the sprite's picture at another size; null for no sprite or an impossible size.
    static engine::Ref<engine::Sprite> newResizedSprite(engine::Sprite* sprite, int width, int height);

    /// The layout's root, built for a parent of that size (or the window's); null when the file cannot be read.
    static engine::Node* loadLayout(const std::string& file, engine::Object* owner, engine::Size size);
    static engine::Node* loadLayout(const std::string& file, engine::Object* owner);
    /// Starts a timeline of the layout whose root is `node`; false when there is none of that name.
    /// Timelines start in only one way here, so `flag` makes no difference.
    static bool runAnimationForSequenceName(engine::Node* node, const std::string& name, bool flag = false);

    // --- Time and chance

    /// The time of day, in milliseconds since 1970.
    static int64_t getMillisecondNow();
    // These draw from a WELL1024a generator that is seeded from the clock. The upper bound is excluded.
    static double random_raw(double limit);
    static float random(float limit);
    static float random(float low, float high);
    static int random_int(int limit);
    /// The clock's microseconds modulo `limit`; their low 32 bits when that is not positive.
    static int random_int_from_time(int limit);

private:
    template <class T, class Test>
    static void collect(engine::Node* node, std::vector<T*>& found, int depth, bool includeSelf, const Test& test) {
        if (!node)
            return;
        if (T* candidate = includeSelf ? dynamic_cast<T*>(node) : nullptr; candidate && test(*candidate))
            found.push_back(candidate);
        if (depth > 0)
            for (engine::Node* child : node->children())
                collect(child, found, depth - 1, true, test);
    }
};
