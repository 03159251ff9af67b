/*
 * Runs the nickname dialog: builds the edit field on entering the stage, checks what was typed,
 * and passes a good name to the manager. The return key only checks for blanks, while the confirm
 * button makes the remaining checks and submits. Refusals appear as a child alert that reports
 * back here, and while it is held the field cannot be opened and confirming stays refused for a
 * bad name.
 */
#include "chat/DialogNickName.h"

#include "chat/ChatLook.h"
#include "chat/NxChatManager.h"
#include "engine/layout/Layout.h"
#include "framework/StringUtil.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"

using engine::Node;

namespace {

constexpr int kFieldHolderTag = 14000, kFieldSizeTag = 14004;
constexpr int kAlertTag = 14100, kAlertZ = 100;
constexpr int kMinLength = 2, kMaxLength = 12;
constexpr float kFontSize = 27, kFieldDrop = 22.5f;

/// The key of the text that says why the name will not do; null for a good one.
const char* objectionTo(const std::string& name) {
    // Length comes first, so the slang list is not searched for a short name: a count of 1 is
    // refused here, 2 goes on. The upper limit is given to the field itself.
    if (StringUtil::GetStringCount(name) < kMinLength)
        return "str.chat.msg.user.name.error.tooshort";
    return NxChatManager::GetSlangList().FindSlang(name) ? "str.chat.msg.user.name.error.slang" : nullptr;
}

} // namespace

void DialogNickName::SetDelegates(DialogNickNameDelegate* opener, DialogNickNameDelegate* manager) {
    m_opener = opener;
    m_manager = manager;
}

void DialogNickName::SetTexts(const std::string& title, const std::string& message, const std::string& button) {
    std::tie(m_title, m_message, m_button) = std::tie(title, message, button);
}

void DialogNickName::bindLayout(engine::Bindings& b) {
    b.selector("onBtnInput", this, &DialogNickName::onBtnInput);
    b.selector("onDialogClicked", this, &DialogNickName::onConfirm);
    b.selector("onClose", this, &DialogNickName::OnClose);
}

void DialogNickName::onEnterStage() {
    ChatPanel::onEnterStage();
    buildField();
    nodes::write(this, DialogAlert::kTitleTag, m_title);
    nodes::write(this, DialogAlert::kMessageTag, m_message);
    nodes::write(this, DialogAlert::kButtonLabelTag, m_button);
}

void DialogNickName::buildField() {
    Node* holder = nodes::find(this, kFieldHolderTag);
    const Node* model = nodes::find(this, kFieldSizeTag);
    if (!holder || !model)
        return;
    // The model node only lends its size as drawn: 200 wide at a scale of 1.5 gives a field 300
    // wide.
    const engine::Size size{model->size().width * model->scaleX(), model->size().height * model->scaleY()};
    m_field = chatlook::makeField(size, kFontSize, {255, 255, 255}, kMaxLength);
    if (!m_field)
        return;
    m_field->setAnchor({0.5f, 1});
    m_field->setPosition({0, -kFieldDrop});
    m_field->setPlaceholder(localized("str.placeholder.type.nickname"));
    m_field->setDelegate(this);
    holder->add(m_field);
}

void DialogNickName::onBtnInput() {
    if (m_field && !m_alert)
        m_field->beginEditing();
}

void DialogNickName::editingBegan(engine::EditBox* box) {
    // Each edit starts from an empty field, so an earlier name has to be typed again in full.
    box->setText("");
}

void DialogNickName::returnPressed(engine::EditBox* box) {
    SetNickName(box->text());
}

void DialogNickName::SetNickName(const std::string& name) {
    // A difference from the trimmed copy means that blanks were taken out. An unchanged name stays
    // in the field and is not submitted yet.
    if (StringUtil::TrimString(name, chatlook::kBlanks) == name)
        return;
    showAlert("str.chat.msg.user.name.filtered");
    if (m_field)
        m_field->setText("");
}

void DialogNickName::onConfirm() {
    if (!m_field)
        return;
    // Trimmed again because the button can be pressed with text that never went through the return
    // key's check.
    const std::string name = StringUtil::TrimString(m_field->text(), chatlook::kBlanks);
    if (const char* objection = objectionTo(name)) {
        if (!m_alert)
            showAlert(objection);
        return;
    }
    // The manager must have the name before either delegate hears of the click, since the click
    // itself carries no name.
    OnUpdateName(name);
    m_manager.notify(&DialogNickNameDelegate::onDialogClicked, this, 0);
    m_opener.notify(&DialogNickNameDelegate::onDialogClicked, this, 0);
}

void DialogNickName::OnUpdateName(const std::string& name) {
    m_manager.notify(&DialogNickNameDelegate::UpdateNickName, name.c_str());
}

void DialogNickName::OnClose() {
    // The manager is told first, and then the opener is left to remove the dialog; without an
    // opener the dialog detaches itself.
    m_manager.notify(&DialogNickNameDelegate::onDialogClose, this);
    if (DialogNickNameDelegate* opener = m_opener.get())
        opener->onDialogClose(this);
    else
        detach();
}

void DialogNickName::showAlert(const std::string& messageKey) {
    m_alert = engine::readLayoutAs<DialogAlert>("ui/ui_dialog_alert.lyti");
    if (!m_alert)
        return;
    m_alert->SetDelegate(this);
    m_alert->SetTexts(localized("notice"), NxChatManager::LocalizedMultiline(messageKey), localized("ok"));
    add(m_alert, kAlertZ, kAlertTag);
}

void DialogNickName::onDialogClicked(Node* alert, int /*tag*/) {
    if (alert->tag() == kAlertTag)
        onDialogClose(alert);
}

void DialogNickName::onDialogClose(Node* alert) {
    // Dropping the reference after the removal is what lets `onBtnInput` open the field again and
    // `onConfirm` raise the next alert.
    remove(alert);
    m_alert = nullptr;
}
