// From the window's events to touches, keys and text.
#include "host/desktop/DesktopGame.h"

#include "engine/input/Keypad.h"
#include "host/desktop/TouchFeed.h"
#include "host/desktop/Window.h"

#include <SDL.h>
#include <algorithm>

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
constexpr int kBackgroundNapMs = 250;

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
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text && textinput::focused())
        textinput::focused()->insertText(text.get());
}

/// The finger's place in the list, which it takes or gives up as the phase says.
int placeOf(std::vector<std::optional<int64_t>>& fingers, int64_t finger, Phase phase) {
    auto place = std::ranges::find(fingers, std::optional(finger));
    if (place == fingers.end())
        place = std::ranges::find(fingers, std::optional<int64_t>());
    if (place == fingers.end())
        place = fingers.emplace(place);
    *place = phase == Phase::Ended ? std::nullopt : std::optional(finger);
    return place - fingers.begin();
}
} // namespace

void DesktopGame::touch(Phase phase, Vec2 point, int finger) {
    if (!m_background)
        TouchDispatcher::shared().dispatch(phase, {{finger, point}});
}

void DesktopGame::pressKey(EditKey key) {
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
    const Vec2 from = m_window->fromDesign({area.x, area.top()}), to = m_window->fromDesign({area.right(), area.y});
    const SDL_Rect place{int(from.x), int(from.y), int(to.x - from.x), int(to.y - from.y)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void DesktopGame::handleEvents() {
    TouchFeed feed(std::bind_front(&DesktopGame::touch, this));
    const auto mouse = [&](Phase phase, int x, int y) {
        feed.add(phase, m_window->toDesign({x + 0.5f, y + 0.5f}));
    };
    const auto finger = [&](Phase phase, const SDL_TouchFingerEvent& event) {
        const Size window = m_window->size();
        feed.add(phase, m_window->toDesign({event.x * window.width, event.y * window.height}),
                 1 + placeOf(m_fingers, event.fingerId, phase));
    };
    const auto key = [this](const SDL_KeyboardEvent& event) {
        const std::optional<EditKey> edit = editKeyOf(event.keysym.sym);
        if (event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL)
            paste();
        // While an input method composes, the keys are its own. A held Esc must not walk out of the game.
        else if (edit && !m_composing && !(event.repeat && (edit == EditKey::Cancel || edit == EditKey::Return)))
            pressKey(*edit);
    };

    if (m_background && !m_headless)
        SDL_WaitEventTimeout(nullptr, kBackgroundNapMs);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        TextReceiver* field = textinput::focused();
        m_composing &= field != nullptr;
        switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(event.button.state == SDL_PRESSED ? Phase::Began : Phase::Ended, event.button.x,
                      event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                mouse(Phase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN: finger(Phase::Began, event.tfinger); break;
        case SDL_FINGERMOTION: finger(Phase::Moved, event.tfinger); break;
        case SDL_FINGERUP: finger(Phase::Ended, event.tfinger); break;
        case SDL_KEYDOWN: key(event.key); break;
        case SDL_TEXTINPUT:
            m_composing = false;
            if (field)
                field->insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            m_composing = event.edit.text[0] != '\0';
            if (field)
                field->setComposition(event.edit.text);
            break;
        case SDL_WINDOWEVENT:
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
}
