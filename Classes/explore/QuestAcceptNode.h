/*
 * Declares the popup that offers a quest, and the delegate that hears the answer. The popup
 * supplies its words and its two buttons to QuestPopup, which decides when they appear.
 */
#pragma once

#include "Classes/explore/QuestPopup.h"

class QuestAcceptDelegate {
public:
    virtual ~QuestAcceptDelegate() = default;
    virtual void onAccept(std::string id) = 0;
    virtual void onCancel(std::string id) = 0;
};

/// A monster's offer of a quest. It removes itself once answered.
class QuestAcceptNode : public QuestPopup {
public:
    void setDelegate(QuestAcceptDelegate* delegate) { m_delegate = delegate; }
    void onAccept();
    void onCancel();

    void bindLayout(engine::Bindings& b) override;

private:
    std::string speech() const override;
    std::vector<engine::MenuItem*> buttons() const override { return {m_acceptBtn, m_cancelBtn}; }

    engine::Ref<engine::MenuItem> m_acceptBtn, m_cancelBtn;
    // A plain pointer that is not owned: it must stay valid until the popup is answered, or be
    // null.
    QuestAcceptDelegate* m_delegate = nullptr;
};
