#pragma once

#include <vector>

class BackBtnHandler {
public:
    virtual ~BackBtnHandler() = default;
    virtual void onBackBtnClicked() = 0;
};

/// The stack of those who want the back key; only the top one gets it.
class BackBtnManager {
public:
    static BackBtnManager* Inst();

    void pushHandler(BackBtnHandler* handler) { m_handlers.push_back(handler); }
    /// Removes every occurrence.
    void popHandler(BackBtnHandler* handler);
    void process();
    BackBtnHandler* getCurrHandler() const { return m_handlers.empty() ? nullptr : m_handlers.back(); }

private:
    std::vector<BackBtnHandler*> m_handlers;
};
