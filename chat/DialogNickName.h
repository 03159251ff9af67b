#pragma once

#include "chat/ChatViews.h"
#include "chat/DialogAlert.h"
#include "chat/NxBaseObject.h"
#include "engine/widgets/EditBox.h"

/// Asks for the chat nickname, checks it and hands it to the manager.
class DialogNickName : public ChatPanel,
                       public NxBaseObject,
                       public engine::EditBoxDelegate,
                       public DialogAlertDelegate,
                       public NickNameView {
public:
    void SetDelegates(DialogNickNameDelegate* opener, DialogNickNameDelegate* manager) override;
    /// Shown when it enters the stage.
    void SetTexts(const std::string& title, const std::string& message, const std::string& button) override;
    void OnClose() override;
    /// The check made at the return key: a name with blanks is refused.
    void SetNickName(const std::string& name);
    void OnUpdateName(const std::string& name);

    void editingBegan(engine::EditBox* box) override;
    void returnPressed(engine::EditBox* box) override;
    void onDialogClicked(engine::Node* alert, int tag) override;
    void onDialogClose(engine::Node* alert) override;
    void bindLayout(engine::Bindings& b) override;
    void onEnterStage() override;

private:
    void buildField();
    void onBtnInput();
    void onConfirm();
    void showAlert(const std::string& messageKey);

    HandlerSlot<DialogNickNameDelegate> m_opener, m_manager;
    engine::Ref<engine::EditBox> m_field;
    engine::Ref<DialogAlert> m_alert;
    std::string m_title, m_message, m_button;
};
