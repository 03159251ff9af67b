/*
 * Brings up the desktop host and drives the game frame by frame. The constructor sets clock,
 * random seed, language and file folders; `start` then opens the window, the dialogs and the Java
 * host, in that order, and `launch` creates the application. Each `frame` waits for its time and
 * takes in events; outside the background it also pumps the host, steps the Director and shows the
 * picture. Much of the state set here is shared by the whole process, so the destructor has to
 * wind it down.
 */
#include "host/desktop/DesktopGame.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/UserDefaults.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "host/desktop/ChatServer.h"
#include "host/desktop/JavaHost.h"
#include "host/desktop/Window.h"
#include "platform/Config.h"

#include <GLES2/gl2.h>
#include <thread>

using namespace engine;
using SteadyClock = std::chrono::steady_clock;

namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60;
// After a stall the game slows down rather than jumps. Loading a scene is one, which would eat half its transition.
constexpr float kLongestFrameTime = 0.1f, kLongestTransitionFrameTime = 1.f / 30;

std::filesystem::path installDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}
} // namespace

DesktopGame::DesktopGame(const Options& options)
    : m_headless(options.headless), m_wallClock(!options.headless || options.realtime), m_fills(!options.headless) {
    // Only a headless run without `realtime` gets the manual clock, which `waitForNextFrame` then
    // advances.
    clock::setManual(!m_wallClock);
    if (options.now)
        clock::set(*options.now);
    if (options.seed)
        random::seed(*options.seed);
    device().language = options.language;
    files::setRoot(installDir() / "resources");
    files::setLanguageFolder(options.language);
}

std::unique_ptr<DesktopGame> DesktopGame::start(const Options& options, std::string& error) {
    std::unique_ptr<DesktopGame> game(new DesktopGame(options));
    game->m_window = Window::open(options.headless, options.size, error);
    if (!game->m_window)
        return nullptr;
    // The host takes the dialogs by reference, so they come first, and the callback refers to the
    // `m_host` pointer, which is still null here. The game lives on the heap, so that reference
    // stays good when `game` is returned.
    game->m_dialogs =
        std::make_unique<DialogStack>([&host = game->m_host](int id, int button, const std::string& text) {
            host->answerDialog(id, button, text);
        });
    game->m_host = JavaHost::start({.installDir = installDir(),
                                    .dataDir = options.dataDir,
                                    .gameDataFile = options.gameData,
                                    .hostLogFile = options.hostLog,
                                    .language = options.language,
                                    .headless = options.headless},
                                   *game->m_dialogs, error);
    if (!game->m_host)
        return nullptr;
    game->launch(options);
    return game;
}

void DesktopGame::launch(const Options& options) {
    UserDefaults::shared().open(std::filesystem::path(options.dataDir) / "defaults.json");
    // The server binds its socket in its constructor, so the port for the chat host is known right
    // away.
    if (options.chatHost.empty())
        m_chatServer = std::make_unique<ChatServer>(installDir() / "chat-server");
    config::setChatHost(m_chatServer ? m_chatServer->host() : options.chatHost);
    if (!m_headless) {
        m_window->setIcon("lytResources/icon.png");
        audio::open();
        textinput::setFocusListener([this](TextReceiver* field) { followTextFocus(field); });
    }
    Renderer::shared().setFilling(m_fills);
    m_application = createApplication();
    m_application->setEnvJson(R"({"host": "desktop"})");
    // A refused launch does not make `start` fail; `isOver` is true from the beginning instead.
    m_closed = !m_application->onLaunch();
    m_host->setFocused(true);
    // Taken after loading, so that the first frame is not charged for it.
    m_lastFrame = m_nextFrame = SteadyClock::now();
}

DesktopGame::~DesktopGame() {
    // Without an application, `start` gave up early and there may be no host either;
    // `setBackground` uses both.
    if (m_application)
        setBackground(true);
    Director::shared().shutDown();
    m_application.reset();
    // The listener holds `this`, so it must not outlive the object.
    textinput::setFocusListener({});
    audio::close();
}

float DesktopGame::waitForNextFrame() {
    if (!m_wallClock) {
        // Every frame counts as 1/60 s without any waiting, however long it really takes.
        clock::advance(kHeadlessFrameTime);
        return kHeadlessFrameTime;
    }
    // Some of the rules count frames, so the rate is kept also where the display is faster or does not wait at all.
    std::this_thread::sleep_until(m_nextFrame);
    const auto now = SteadyClock::now();
    const std::chrono::duration<float> interval(Director::shared().frameInterval());
    // Counts from the due time, not from now, so small delays do not add up, while after a stall
    // `now` wins and no burst of frames follows. At 60 frames a second, one due at 100 ms that
    // wakes at 102 puts the next at 116.7; one that wakes at 300 puts it at 300.
    m_nextFrame = std::max(m_nextFrame + std::chrono::duration_cast<SteadyClock::duration>(interval), now);
    // Time above the limit is dropped, not saved up: after 0.5 s the game gets 0.1 s, or 1/30 s
    // during a scene change.
    return std::min(std::chrono::duration<float>(now - std::exchange(m_lastFrame, now)).count(),
                    Director::shared().isChangingScene() ? kLongestTransitionFrameTime : kLongestFrameTime);
}

float DesktopGame::frame() {
    const float dt = waitForNextFrame();
    handleEvents();
    // Events come before this check because they are what ends the background state.
    if (m_background)
        return dt;
    m_host->pump();
    Renderer::shared().setFilling(m_fills);
    Director::shared().frame(dt);
    if (!m_headless)
        m_window->present();
    else if (m_fills)
        glFinish(); // as showing it would; otherwise frames queue up, each holding on to its pictures
    return dt;
}

bool DesktopGame::saveShot(const std::string& path) {
    // Drawing without filling would leave no picture to save. The next `frame` puts the setting
    // back.
    Renderer::shared().setFilling(true);
    Director::shared().draw();
    return saveScreenshot(path);
}

bool DesktopGame::isOver() const {
    return m_closed || m_host->leaveRequested() || Director::shared().isExitRequested();
}

const std::string& DesktopGame::failure() const {
    return m_host->failure();
}

void DesktopGame::setBackground(bool background) {
    // Repeated reports of the same state stop here, so the application's two callbacks strictly
    // alternate.
    if (std::exchange(m_background, background) == background)
        return;
    m_host->setBackground(background);
    if (background) {
        // Touches are cancelled before the application is told, so none stays held across the
        // pause. The way back mirrors this order: application first, then focus.
        m_fingers.cancelAll();
        m_host->setFocused(false);
        m_application->onEnterBackground();
    } else {
        m_application->onEnterForeground();
        m_host->setFocused(true);
    }
}
