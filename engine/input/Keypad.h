#pragma once

#include <vector>

namespace engine {

/// Hears the back key. Unregisters when destroyed.
class KeypadHandler {
public:
    virtual ~KeypadHandler();
    virtual void keyBackClicked() {}
};

/// A node whose key input can be switched.
class Keypadable {
public:
    virtual ~Keypadable() = default;
    virtual bool isKeypadEnabled() const = 0;
    virtual void setKeypadEnabled(bool enabled) = 0;
};

/// Gives the back key to every handler that was registered when it was pressed and still is when its turn comes.
class KeypadDispatcher {
public:
    static KeypadDispatcher& shared();

    void add(KeypadHandler* handler);
    void remove(KeypadHandler* handler);
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void dispatchBack();

private:
    bool has(const KeypadHandler* handler) const;

    std::vector<KeypadHandler*> m_handlers;
    bool m_enabled = true;
};

} // namespace engine
