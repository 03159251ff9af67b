/*
 * Hands layout loading and timeline playback straight to the engine; when the caller gives no
 * size, the engine's own overload without one is used.
 */
#include "framework/KeloUtil.h"

#include "engine/layout/Layout.h"

engine::Node* KeloUtil::loadLayout(const std::string& file, engine::Object* owner, engine::Size size) {
    return engine::readLayout(file, owner, size);
}

engine::Node* KeloUtil::loadLayout(const std::string& file, engine::Object* owner) {
    return engine::readLayout(file, owner);
}

bool KeloUtil::runAnimationForSequenceName(engine::Node* node, const std::string& name, bool) {
    return engine::Timelines::playOn(node, name);
}
