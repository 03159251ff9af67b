/*
 * Runs the Java host for a test and reads back what was asked of it. The settings give the host a
 * data folder and a log file; it reports dialogs through `open` and `close`, which keep a stack
 * that `answer` presses from the top. `calls` parses the log afresh each time, starting after the
 * bytes that `forgetCalls` marked as seen.
 */
#include "tests/support/HostFixture.h"

#include "engine/core/UserDefaults.h"
#include "host/desktop/EmbeddedVm.h"
#include "platform/JsonText.h"

#include <sstream>

namespace {
constexpr const char* kLogName = "host.log";
} // namespace

TestHost::TestHost() : m_warningsBefore(embeddedvm::warningCount()) {
    settings.installDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    settings.dataDir = m_dataDir.path();
    settings.hostLogFile = m_logDir.path() / kLogName;
    settings.headless = true;
    settings.checkJni = true;
    EXPECT_EQ(restartHost(), "");
}

TestHost::~TestHost() {
    stopHost();
    // The count is compared with its value at construction, so earlier tests are not charged to
    // this one. Stopping the host first includes misuse during its shutdown.
    EXPECT_EQ(embeddedvm::warningCount(), m_warningsBefore) << "the VM reported a misuse of JNI";
}

std::string TestHost::restartHost() {
    stopHost();
    engine::UserDefaults::shared().open(settings.dataDir / "defaults.json");
    std::string error;
    m_host = JavaHost::start(settings, *this, error);
    return error;
}

void TestHost::stopHost() {
    m_host.reset();
    m_dialogs.clear();
    m_forgottenBytes = 0;
    engine::UserDefaults::shared().open("");
}

void TestHost::pump() {
    constexpr int kMaxRounds = 200;
    // An answer can lead to further answers, so rounds repeat until one delivers nothing; the
    // limit turns an endless exchange into a failure.
    for (int round = 0; m_host->pump(); ++round)
        ASSERT_LT(round, kMaxRounds) << "the game and the host never stop answering each other";
}

void TestHost::answer(int button, const std::string& text) {
    ASSERT_FALSE(m_dialogs.empty()) << "no dialog is open";
    // Copied because `pop_back` destroys the original, and popped before answering so that a
    // dialog opened in response stays on the stack.
    const HostDialog dialog = m_dialogs.back();
    ASSERT_LT(static_cast<size_t>(button), dialog.buttons.size());
    m_dialogs.pop_back();
    m_host->answerDialog(dialog.id, button, text);
    pump();
}

void TestHost::close(int id) {
    std::erase_if(m_dialogs, [id](const HostDialog& dialog) { return dialog.id == id; });
}

std::vector<HostCall> TestHost::calls() const {
    std::vector<HostCall> calls;
    std::istringstream lines(m_logDir.read(kLogName).substr(m_forgottenBytes));
    for (std::string line; std::getline(lines, line);) {
        // The fields go by position: class name, method, then the arguments as raw JSON text.
        const auto fields = jsontext::members(line).value();
        calls.push_back({fields.at(0).string.value(), fields.at(1).string.value(), fields.at(2).json});
    }
    return calls;
}

std::vector<std::string> TestHost::calls(const std::string& method) const {
    std::vector<std::string> args;
    for (const HostCall& call : calls())
        if (call.method == method)
            args.push_back(call.args);
    return args;
}

void TestHost::forgetCalls() {
    m_forgottenBytes = m_logDir.read(kLogName).size();
}
