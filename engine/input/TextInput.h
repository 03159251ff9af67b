#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>

namespace engine {

enum class EditKey { Left, Right, Home, End, Backspace, Delete, Return, Cancel };

/// What a field asks of an on-screen keyboard, on a host that has one.
struct Keyboard {
    enum class ReturnKey { Done, Send };
    ReturnKey returnKey = ReturnKey::Done;
    bool toolbar = false;
};

/// A field that can take the keyboard.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void insertText(const std::string& text) = 0;
    /// Shows what an input method is still composing; the empty text takes it away.
    virtual void setComposition(const std::string& text) = 0;
    virtual void pressKey(EditKey key) = 0;
    /// Where the field is in design points, for placing the input method's window.
    virtual Rect textArea() const = 0;
    virtual Keyboard keyboard() const { return {}; }
};

/// Joins the host's keyboard to the one field that has the focus.
namespace textinput {

/// The field to which the host gives what is typed, or null. While there is one, Esc is its Cancel key.
TextReceiver* focused();
/// Moves the focus, cancelling the entry in the field that had it.
void focus(TextReceiver& receiver);
/// Gives the focus up, if the receiver has it.
void release(TextReceiver& receiver);
/// The host's hook for starting text entry (a field) and ending it (null).
void setFocusListener(std::function<void(TextReceiver*)> listener);

} // namespace textinput
} // namespace engine
