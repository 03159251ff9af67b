/*
 * Gives callers a finished tree from a layout file or from text, and holds the extension and the
 * text source that layouts use. Both ways in create a fresh Reading and a Receiver for the owner,
 * run a Builder, and pass the root through started, which plays its automatic timeline. The
 * extension and the text source are shared by the whole program.
 */
#include "engine/layout/Layout.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/layout/Builder.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Begins with a plain extension, so current() has one to give before anything is installed.
std::unique_ptr<LayoutExtension>& extensionSlot() {
    static auto extension = std::make_unique<LayoutExtension>();
    return extension;
}

std::function<std::string(const std::string&)>& textSource() {
    static std::function<std::string(const std::string&)> source;
    return source;
}

Size orWindow(std::optional<Size> size) {
    return size.value_or(Director::shared().designSize());
}

Node* started(const Ref<Node>& root) {
    if (!root)
        return nullptr;
    // A member's receiver may have started a timeline of its own choice already.
    if (auto* timelines = dynamic_cast<Timelines*>(root->userObject()); timelines && timelines->playing().empty())
        timelines->play(timelines->autoPlay());
    // The caller's Ref ends with the call, so the pool has to hold the tree until someone adds it
    // or retains it.
    return pooled(root);
}

} // namespace

Node* readLayout(const std::string& path, Object* owner, std::optional<Size> parentSize) {
    log::debug("layout", "%s", path.c_str());
    layout::Reading reading;
    layout::Receiver receiver(owner, nullptr);
    return started(layout::Builder(reading, path).buildFile(&receiver, orWindow(parentSize)));
}

Node* buildLayout(std::string_view text, Object* owner, std::optional<Size> parentSize) {
    const std::string name = "(layout in memory)";
    // Has to outlive the Builder, whose styles and child descriptions point into it.
    const auto document = layout::parseText(text, name);
    if (!document)
        return nullptr;
    layout::Reading reading;
    layout::Receiver receiver(owner, nullptr);
    return started(layout::Builder(reading, name).build(*document, &receiver, orWindow(parentSize)));
}

void LayoutExtension::preloadSound(const std::string& path) {
    audio::preloadEffect(path);
}

void LayoutExtension::playSound(const std::string& path) {
    audio::playEffect(path);
}

LayoutExtension& LayoutExtension::current() {
    return *extensionSlot();
}

void LayoutExtension::install(std::unique_ptr<LayoutExtension> extension) {
    // Used before it is stored, so the extension must not be null.
    extension->addLoaders(LoaderRegistry::shared());
    extensionSlot() = std::move(extension);
}

void setLayoutTextSource(std::function<std::string(const std::string& key)> source) {
    textSource() = std::move(source);
}

std::string layoutText(const std::string& written) {
    if (!written.starts_with('@'))
        return written;
    const std::string key = written.substr(1);
    // "@title" is looked up as "title", while "@@home" shows "@home" without a lookup, so that a
    // text can begin with the sign.
    return key.starts_with('@') || !textSource() ? key : textSource()(key);
}

} // namespace engine
