// From the window's events to touches, keys and text.
#include "host/desktop/DesktopGame.h"

#include "engine/input/Keypad.h"
#include "host/desktop/Window.h"

#include <SDL.h>
#include <limits>

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
// The longest wait in the background: `frame` still returns about four times a second without
// spinning.
constexpr int kBackgroundNapMs = 250;
// The mouse shares `m_fingers` with real touches, so its id sits at the far end of the range, away
// from theirs.
constexpr int64_t kMouse = std::numeric_limits<int64_t>::min();

// Empty for keys that edit nothing. Typed characters arrive as SDL_TEXTINPUT instead.
std::optional<EditKey> editKeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return EditKey::Cancel;
    default: return std::nullopt;
    }
}

void paste() {
    // SDL allocates this text, so it must go back through SDL_free, also when no field has the
    // focus.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text && textinput::focused())
        textinput::focused()->insertText(text.get());
}
} // namespace

// Goes straight to the dispatcher as touch 0, past `m_fingers`.
void DesktopGame::touch(Phase phase, Vec2 point) {
    if (!m_background)
        TouchDispatcher::shared().dispatch(phase, {{0, point}});
}

void DesktopGame::pressKey(EditKey key) {
    // In the background a key is dropped before even the dialogs see it.
    if (m_background || m_dialogs->pressKey(key))
        return;
    if (TextReceiver* field = textinput::focused())
        field->pressKey(key);
    else if (key == EditKey::Cancel)
        KeypadDispatcher::shared().dispatchBack();
}

void DesktopGame::followTextFocus(TextReceiver* field) const {
    if (!field)
        return SDL_StopTextInput();
    const Rect area = field->textArea();
    // The design's y axis points up and the window's down, so the corners are taken as top left
    // and bottom right; the height then comes out positive. SDL places the input method's window
    // by this area.
    const Vec2 from = m_window->fromDesign({area.x, area.top()}), to = m_window->fromDesign({area.right(), area.y});
    const SDL_Rect place{int(from.x), int(from.y), int(to.x - from.x), int(to.y - from.y)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void DesktopGame::compose(const char* text) {
    // An empty text means that nothing is being composed any more, which gives the keys back to
    // the game.
    m_composing = *text != '\0';
    if (TextReceiver* field = textinput::focused())
        field->setComposition(text);
}

void DesktopGame::handleEvents() {
    // Mouse positions name whole pixels; the added half aims at the pixel's centre.
    const auto mouse = [this](const auto& event) { return m_window->toDesign({event.x + 0.5f, event.y + 0.5f}); };
    // SDL gives finger positions as fractions of the window: 0.25 in a window 800 wide is 200.
    const auto finger = [this](const SDL_TouchFingerEvent& event) {
        const Size window = m_window->size();
        return m_window->toDesign({event.x * window.width, event.y * window.height});
    };
    const auto key = [this](const SDL_KeyboardEvent& event) {
        // Held arrows and Backspace repeat, while Return, like Esc, acts once for each press.
        const std::optional<EditKey> edit = editKeyOf(event.keysym.sym);
        if (event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL)
            paste();
        // While an input method composes, the keys are its own. A held Esc must not walk out of the game.
        else if (edit && !m_composing && !(event.repeat && (edit == EditKey::Cancel || edit == EditKey::Return)))
            pressKey(*edit);
    };

    // Without an event to fill, this call only waits and leaves what arrives in the queue for the
    // loop below.
    if (m_background && !m_headless)
        SDL_WaitEventTimeout(nullptr, kBackgroundNapMs);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Looked up again for each event, since the one before may have moved the focus.
        TextReceiver* field = textinput::focused();
        // A composition ends when its field loses the focus; a flag left set would go on
        // swallowing keys.
        m_composing &= field != nullptr;
        switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        // The background refuses new touches only. Moves and releases still pass, after
        // `setBackground` has cancelled the fingers that were down.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !m_background)
                m_fingers.down(kMouse, mouse(event.button));
            break;
        case SDL_MOUSEMOTION: m_fingers.move(kMouse, mouse(event.motion)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                m_fingers.up(kMouse, mouse(event.button));
            break;
        case SDL_FINGERDOWN:
            if (!m_background)
                m_fingers.down(event.tfinger.fingerId, finger(event.tfinger));
            break;
        case SDL_FINGERMOTION: m_fingers.move(event.tfinger.fingerId, finger(event.tfinger)); break;
        case SDL_FINGERUP: m_fingers.up(event.tfinger.fingerId, finger(event.tfinger)); break;
        case SDL_KEYDOWN: key(event.key); break;
        case SDL_TEXTINPUT:
            // Committed text ends the composition, even if no empty editing event follows.
            m_composing = false;
            if (field)
                field->insertText(event.text.text);
            break;
        case SDL_TEXTEDITING: compose(event.edit.text); break;
        // The extended event carries its text in memory that the receiver has to free.
        case SDL_TEXTEDITING_EXT:
            compose(event.editExt.text);
            SDL_free(event.editExt.text);
            break;
        case SDL_WINDOWEVENT:
            // One change of the window may bring several of these events; `setBackground` ignores
            // the repeats.
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: m_window->updateViewport(); break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: setBackground(true); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: setBackground(false); break;
            }
            break;
        }
    }
    // Called once for the whole batch, after the queue is empty, not for each motion event.
    m_fingers.reportMoves();
}
