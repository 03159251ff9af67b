#pragma once

#include "host/desktop/JavaHost.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

/// One line of the host log.
struct HostCall {
    std::string className;
    std::string method;
    /// The arguments as a compact JSON array: `["monster",3]`.
    std::string args;
};

/// The real host in the real VM, on a fresh data folder that also holds the user defaults. The test fails when the
/// VM finds a misuse of JNI.
class TestHost : private HostDialogPresenter {
public:
    TestHost();
    ~TestHost() override;

    /// Ends the host and starts it again on the same folder, with `settings` as they are now. Gives the reason when
    /// it does not start.
    std::string restartHost();
    void stopHost();
    JavaHost& host() { return *m_host; }
    const TempDir& dataDir() const { return m_dataDir; }

    /// Delivers answers until none is left.
    void pump();
    /// The open dialogs; the last is on top.
    const std::vector<HostDialog>& dialogs() const { return m_dialogs; }
    /// Presses a button of the top dialog, then pumps.
    void answer(int button, const std::string& text = {});

    /// The calls into the host since it started, or since `forgetCalls`.
    std::vector<HostCall> calls() const;
    /// The arguments of each call of one method.
    std::vector<std::string> calls(const std::string& method) const;
    void forgetCalls();

    HostSettings settings;

private:
    void open(const HostDialog& dialog) override { m_dialogs.push_back(dialog); }
    void close(int id) override;

    TempDir m_dataDir;
    TempDir m_logDir;
    std::vector<HostDialog> m_dialogs;
    std::unique_ptr<JavaHost> m_host;
    size_t m_forgottenBytes = 0;
    int m_warningsBefore;
};

/// For tests that need the host. A fixture with another base holds a TestHost, or derives from it, instead.
class HostFixture : public testing::Test, public TestHost {};
