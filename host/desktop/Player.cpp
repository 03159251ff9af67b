/*
 * Plays the game as a script would: it searches the scene tree for what is in sight and acts on it
 * with touches and keys. Frames run only through step, which throws GameOver once the game has
 * ended, so a wait cannot outlast the game. until adds a limit of its own and throws Failure with
 * the scene and the open dialog. The methods that press something find their target first and then
 * tap its centre.
 */
#include "host/desktop/Player.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/MenuItem.h"

#include <algorithm>
#include <cxxabi.h>

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
// The patience is measured in the seconds that step returns. The tolerance absorbs rounding in
// sums of frame times, which could otherwise cost one frame too many.
constexpr double kPatience = 60, kTolerance = 1e-4;

/// Collects the shown nodes of a class in drawing order.
template <class T>
void collectShown(Node* node, std::vector<T*>& found) {
    // A hidden node hides its whole subtree. Null is accepted because there may be no scene.
    if (!node || !node->isVisible())
        return;
    if (auto* match = dynamic_cast<T*>(node))
        found.push_back(match);
    for (Node* child : node->children())
        collectShown(child, found);
}

// While a transition runs, it is itself the running scene, so the scene that it brings in is taken
// instead.
Node* sceneInSight() {
    Scene* scene = Director::shared().runningScene();
    const auto* transition = dynamic_cast<Transition*>(scene);
    return transition ? transition->incoming() : scene;
}

std::vector<std::string> textsIn(std::initializer_list<Node*> roots) {
    std::vector<TextNode*> labels;
    for (Node* root : roots)
        collectShown(root, labels);
    std::vector<std::string> texts;
    // A label can be visible and yet fully transparent; such a text does not count as shown.
    for (const TextNode* label : labels)
        if (label->drawnColor().a > 0)
            texts.push_back(label->text());
    return texts;
}

Vec2 centerOf(const Node& node) {
    return node.toWorld(node.size().center());
}
} // namespace

float Player::step() {
    const float dt = m_game.frame();
    if (m_game.isOver())
        throw GameOver();
    return dt;
}

void Player::wait(double seconds) {
    while (seconds > kTolerance)
        seconds -= step();
}

void Player::until(const std::string& what, const std::function<bool()>& holds) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more before giving up.
    for (double waited = 0; !holds(); waited += step()) {
        if (waited < kPatience)
            continue;
        const DialogBox* box = m_game.dialogs().top();
        throw Failure("waited in vain for " + what + " (on " + sceneName() +
                      (box ? ", under the dialog \"" + box->dialog().message + "\")" : ")"));
    }
}

std::string Player::sceneName() {
    const Scene* scene = Director::shared().runningScene();
    // The empty name during a change makes untilScene wait until the change is complete.
    if (!scene || Director::shared().isChangingScene())
        return {};
    // The demangled name is allocated with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = name ? name.get() : "";
    // "game::Shop" gives "Shop". Without a colon rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

void Player::untilScene(const std::string& name) {
    until("the scene " + name, [&] { return sceneName() == name; });
}

void Player::untilText(const std::string& text) {
    until("the text \"" + text + '"', [&] {
        return std::ranges::any_of(textsIn({sceneInSight(), &m_game.dialogs().root()}),
                                   [&](const std::string& shown) { return shown.find(text) != shown.npos; });
    });
}

void Player::untilTouchable() {
    until("the game to take touches",
          [] { return !Director::shared().isChangingScene() && TouchDispatcher::shared().isEnabled(); });
}

void Player::tap(Vec2 point) {
    m_game.touch(Phase::Began, point);
    // This frame lets the game see the finger down before it is lifted.
    step();
    m_game.touch(Phase::Ended, point);
    step();
}

void Player::drag(Vec2 from, Vec2 to, double seconds) {
    m_game.touch(Phase::Began, from);
    double elapsed = 0;
    // Over 0.05 seconds at 60 frames a second the moves go to one third, two thirds and the end.
    // With 0 seconds there is still one move, straight to the end, and no division by zero.
    do {
        elapsed += step();
        m_game.touch(Phase::Moved, elapsed + kTolerance < seconds ? mix(from, to, elapsed / seconds) : to);
    } while (elapsed + kTolerance < seconds);
    m_game.touch(Phase::Ended, to);
    step();
}

std::vector<MenuItem*> Player::buttons() {
    std::vector<MenuItem*> found;
    collectShown(sceneInSight(), found);
    const Rect window = Rect::of({}, Director::shared().designSize());
    // Kept are the buttons whose centre lies in the picture and counts as a hit, since the centre
    // is where press taps.
    std::erase_if(
        found, [&](MenuItem* item) { return !window.contains(centerOf(*item)) || !item->isHit(centerOf(*item)); });
    // Drawing order turned round puts the topmost button first, and press takes the first match.
    std::ranges::reverse(found);
    return found;
}

void Player::press(const std::string& selector, const std::string& tag) {
    untilTouchable();
    for (const MenuItem* item : buttons()) {
        // An empty tag matches any button with that selector; otherwise either the number or one
        // of the tag texts must fit.
        if (item->selectorName() == selector &&
            (tag.empty() || tag == std::to_string(item->tag()) || item->hasTagStr(tag)))
            return tap(centerOf(*item));
    }
    throw Failure("no such button is in sight on " + sceneName());
}

void Player::back() {
    m_game.pressKey(EditKey::Cancel);
    step();
}

void Player::type(const std::string& text) {
    TextReceiver* field = textinput::focused();
    if (!field)
        throw Failure("no text field has the focus");
    field->insertText(text);
    m_game.pressKey(EditKey::Return);
    step();
}

void Player::answer(int button) {
    untilTouchable();
    // Looked up after the wait, because the frames run there may have opened or closed a dialog.
    const DialogBox* box = m_game.dialogs().top();
    if (!box)
        throw Failure("no dialog is open");
    if (button < 0 || button >= std::ssize(box->dialog().buttons))
        throw Failure("the dialog \"" + box->dialog().message + "\" has no such button");
    tap(centerOf(box->button(button)));
}

// Presses the last button, which declines, until no dialog is left. An answer may bring up another
// dialog, hence the limit of 100.
void Player::dismiss() {
    constexpr int kMostDialogs = 100;
    for (int count = 0; const DialogBox* box = m_game.dialogs().top(); ++count) {
        if (count == kMostDialogs)
            throw Failure("the dialogs do not end");
        answer(box->dialog().buttons.size() - 1);
    }
}

void Player::background(double seconds) {
    m_game.setBackground(true);
    // With the wall clock, frames go on until the time has really passed, counted in milliseconds.
    // Otherwise the clock jumps ahead at once and no frame runs in between.
    if (m_game.followsWallClock()) {
        for (const int64_t end = clock::ticks() + seconds * 1000; clock::ticks() < end;)
            step();
    } else {
        clock::advance(seconds);
    }
    m_game.setBackground(false);
    step();
}

void Player::shot(const std::string& path) {
    if (!m_game.saveShot(path))
        throw Failure("cannot write " + path);
}

void Player::logSight() {
    const auto say = [](const char* kind, std::string what) {
        // Keeps each text on a single log line.
        std::ranges::replace(what, '\n', ' ');
        log::debug("sight", "%s %s", kind, what.c_str());
    };
    for (const MenuItem* item : buttons()) {
        const auto& names = item->getTagStrs();
        // Prints the selector and a tag in the form that press takes; the number stands in when
        // there is no tag text.
        say("button", item->selectorName() + ' ' + (names.empty() ? std::to_string(item->tag()) : names.front()));
    }
    for (const std::string& text : textsIn({sceneInSight()}))
        say("text", text);
    if (const DialogBox* box = m_game.dialogs().top())
        say("dialog", box->dialog().message);
    say("scene", sceneName());
}
