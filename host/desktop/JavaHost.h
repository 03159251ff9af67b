#pragma once

#include "host/desktop/HostDialog.h"

#include <filesystem>
#include <memory>

struct HostSettings {
    /// The folder with host.jar, libgame.so and resources/.
    std::filesystem::path installDir;
    /// The player's files; made when absent.
    std::filesystem::path dataDir;
    /// What the patch service delivers; empty for the shipped game data.
    std::filesystem::path gameDataFile;
    /// Where every call into the host is written; empty for nowhere.
    std::filesystem::path hostLogFile;
    std::string language = "en";
    /// A headless run opens no web page.
    bool headless = false;
    /// Has the VM check every JNI call. Only the first start of a process can decide this.
    bool checkJni = false;
};

/// The host application: the Java classes under zz.velbrook, running in this process. There is one at a time, used
/// from the thread that started it. The VM outlives it and serves the next one.
class JavaHost {
public:
    /// Null, with a message for the player in `error`, when the host cannot run. `dialogs` must outlive the host.
    static std::unique_ptr<JavaHost> start(const HostSettings& settings, HostDialogPresenter& dialogs,
                                           std::string& error);
    /// Drops undelivered answers and frees the data folder for another game.
    ~JavaHost();

    /// Delivers the answers queued so far; call it between frames. False, at the cost of one test, when none
    /// waited.
    bool pump();
    /// Reports a pressed button. The game hears of it at the next pump.
    void answerDialog(int id, int button, const std::string& text = {});

    void setFocused(bool focused);
    /// Answers are held back while the game is in the background.
    void setBackground(bool background) { m_background = background; }

    /// The game asked to end, or the host cannot go on.
    bool leaveRequested() const { return m_leaveRequested; }
    /// Why the host cannot go on; empty while all is well.
    const std::string& failure() const { return m_failure; }

private:
    friend struct DesktopNatives;
    explicit JavaHost(HostDialogPresenter& dialogs) : m_dialogs(dialogs) {}

    HostDialogPresenter& m_dialogs;
    bool m_answersWaiting = false;
    bool m_background = false;
    bool m_leaveRequested = false;
    std::string m_failure;
};
