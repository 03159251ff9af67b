/*
 * Holds the one focused field and tells a listener whenever the focus moves.
 */
#include "engine/input/TextInput.h"

namespace engine::textinput {
namespace {

TextReceiver* g_focused = nullptr;
std::function<void(TextReceiver*)> g_listener;

void moveFocus(TextReceiver* receiver) {
    g_focused = receiver;
    if (g_listener)
        g_listener(receiver);
}

} // namespace

TextReceiver* focused() {
    return g_focused;
}

void focus(TextReceiver& receiver) {
    if (g_focused == &receiver)
        return;
    // Runs while the old field still has the focus; if its Cancel handling releases it, the
    // listener hears null before the new receiver.
    if (g_focused)
        g_focused->pressKey(EditKey::Cancel);
    moveFocus(&receiver);
}

void release(TextReceiver& receiver) {
    if (g_focused == &receiver)
        moveFocus(nullptr);
}

void setFocusListener(std::function<void(TextReceiver*)> listener) {
    g_listener = std::move(listener);
}

} // namespace engine::textinput
