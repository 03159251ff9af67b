/*
 * Keeps a list of distinct handlers in order of registration and passes the back key along it.
 */
#include "engine/input/Keypad.h"

#include <algorithm>

namespace engine {

KeypadHandler::~KeypadHandler() {
    KeypadDispatcher::shared().remove(this);
}

KeypadDispatcher& KeypadDispatcher::shared() {
    static auto* instance = new KeypadDispatcher;
    return *instance;
}

bool KeypadDispatcher::has(const KeypadHandler* handler) const {
    return std::ranges::find(m_handlers, handler) != m_handlers.end();
}

void KeypadDispatcher::add(KeypadHandler* handler) {
    if (!has(handler))
        m_handlers.push_back(handler);
}

void KeypadDispatcher::remove(KeypadHandler* handler) {
    std::erase(m_handlers, handler);
}

void KeypadDispatcher::dispatchBack() {
    // Walks a copy, since callbacks may change the list. A handler in the copy may be destroyed by
    // then, so its address is looked up before it is used.
    for (KeypadHandler* handler : std::vector(m_handlers)) {
        if (m_enabled && has(handler))
            handler->keyBackClicked();
    }
}

} // namespace engine
