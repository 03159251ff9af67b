#include "chat/ChatViews.h"

void NxChatManager::RegisterLayoutLoaders() {}
