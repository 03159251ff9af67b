/*
 * The handlers are not owned, so each has to be popped before it dies; a press with none
 * registered is ignored.
 */
#include "Classes/app/BackBtnManager.h"

BackBtnManager* BackBtnManager::Inst() {
    static auto* instance = new BackBtnManager;
    return instance;
}

void BackBtnManager::popHandler(BackBtnHandler* handler) {
    std::erase(m_handlers, handler);
}

void BackBtnManager::process() {
    if (BackBtnHandler* top = getCurrHandler())
        top->onBackBtnClicked();
}
