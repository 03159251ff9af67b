#pragma once

#include "engine/layout/Bindings.h"
#include "engine/layout/LoaderRegistry.h"
#include "engine/layout/Timelines.h"

#include <optional>
#include <string_view>

/// Reads layout files; docs/layouts.md describes them.
namespace engine {

/// The pooled root of a new tree; null, after a log line, when the file cannot be used. An `owner` that is a
/// `LayoutBindable` gets the members and selectors that no node takes. `parentSize`, by default the window's, is
/// what the root's percentages refer to.
Node* readLayout(const std::string& path, Object* owner = nullptr, std::optional<Size> parentSize = {});
/// The same for a layout in memory.
Node* buildLayout(std::string_view text, Object* owner = nullptr, std::optional<Size> parentSize = {});

/// Null too when the root is of another class.
template <class T>
T* readLayoutAs(const std::string& path, Object* owner = nullptr) {
    return dynamic_cast<T*>(readLayout(path, owner));
}

/// What the layer above the engine adds to the reader: its node classes, and its way of playing sound keyframes.
class LayoutExtension {
public:
    virtual ~LayoutExtension() = default;
    virtual void addLoaders(LoaderRegistry& /*registry*/) {}
    /// These go straight to the audio engine unless overridden.
    virtual void preloadSound(const std::string& path);
    virtual void playSound(const std::string& path);

    static LayoutExtension& current();
    /// Also has it add its loaders to the shared registry.
    static void install(std::unique_ptr<LayoutExtension> extension);
};

/// Gives the display text for the key of an "@key". Until it is set, the key itself is shown.
void setLayoutTextSource(std::function<std::string(const std::string& key)> source);
/// What a layout shows for a text as it is written there.
std::string layoutText(const std::string& written);

} // namespace engine
