#pragma once

#include "chat/NxChatManagerImpl.h"

/// Shared by the files of the front end, and used nowhere else.
namespace NxChatManager {

/// Null before `Initialize` and after `Finalize`.
NxChatManagerImpl* CurrentManager();

/// Calls an operation of the manager, if there is one.
template <class Operation, class... Args>
void Forward(Operation operation, const Args&... args) {
    if (NxChatManagerImpl* manager = CurrentManager())
        (manager->*operation)(args...);
}

} // namespace NxChatManager
