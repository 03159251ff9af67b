/*
 * Registers a layout loader for the chat window, its rows, the bar and the two dialogs, each under
 * a name. Registration has to come before a layout that uses one of these names is read.
 */
#include "chat/ChatDialog.h"
#include "chat/ChatDialogCell.h"
#include "chat/ChatFloatingBar.h"
#include "chat/DialogNickName.h"
#include "engine/layout/LayoutLoader.h"

using ChatDialogLayoutLoader = engine::LayoutLoader<ChatDialog>;
using ChatDialogCellLayoutLoader = engine::LayoutLoader<ChatDialogCell>;
using ChatFloatingBarLayoutLoader = engine::LayoutLoader<ChatFloatingBar>;
using DialogNickNameLayoutLoader = engine::LayoutLoader<DialogNickName>;
using DialogAlertLayoutLoader = engine::LayoutLoader<DialogAlert>;

void NxChatManager::RegisterLayoutLoaders() {
    // The names are plain strings, so renaming a class does not change them.
    ChatDialogLayoutLoader::registerAs("ChatDialog");
    ChatDialogCellLayoutLoader::registerAs("ChatDialogCell");
    ChatFloatingBarLayoutLoader::registerAs("ChatFloatingBar");
    DialogNickNameLayoutLoader::registerAs("DialogNickName");
    DialogAlertLayoutLoader::registerAs("DialogAlert");
}
