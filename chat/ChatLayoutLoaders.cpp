#include "chat/ChatDialog.h"
#include "chat/ChatDialogCell.h"
#include "chat/ChatFloatingBar.h"
#include "chat/DialogNickName.h"
#include "engine/layout/LoaderRegistry.h"

void NxChatManager::RegisterLayoutLoaders() {
    auto& loaders = engine::LoaderRegistry::shared();
    loaders.add<ChatDialog>("ChatDialog");
    loaders.add<ChatDialogCell>("ChatDialogCell");
    loaders.add<ChatFloatingBar>("ChatFloatingBar");
    loaders.add<DialogNickName>("DialogNickName");
    loaders.add<DialogAlert>("DialogAlert");
}
