/*
 * Puts a node over a touch blocker and takes both away again. No pointer to an open popup is kept:
 * `open` gives both nodes their tags, and `find` and `close` search for those below the parent.
 */
#include "Classes/widgets/Popup.h"

#include "Classes/widgets/Dialog.h"
#include "Classes/widgets/TouchConsumeLayer.h"
#include "engine/layout/Layout.h"
#include "platform/Utils.h"

void Popup::open(engine::Node* parent, engine::Node* content) const {
    if (!content)
        return;
    auto* blocker = engine::create<TouchConsumeLayer>();
    // Cancels the parent's offset: with its origin at world (40, 100), the blocker goes to (-40,
    // -100).
    blocker->setPosition(-parent->toWorld({}));
    if (tint.a > 0)
        blocker->setColor(tint);
    // The blocker goes in first, because buttons added before it would stop working.
    parent->add(blocker, blockerZ, blockerTag);
    parent->add(content, z, tag);
}

Dialog* Popup::openDialog(engine::Node* parent, const std::string& layout, DialogDelegate* delegate) const {
    auto* dialog = engine::readLayoutAs<Dialog>(layout);
    if (dialog)
        dialog->setDelegate(delegate);
    open(parent, dialog);
    return dialog;
}

engine::Node* Popup::find(engine::Node* parent) const {
    // Without a tag there is nothing to search for, so `close` then removes just the blocker and
    // returns false.
    return tag == engine::Node::kNoTag ? nullptr : Utils::getChildByTagRecursive(parent, tag);
}

bool Popup::close(engine::Node* parent) const {
    engine::Node* content = find(parent);
    if (content)
        content->detach();
    if (engine::Node* blocker = Utils::getChildByTagRecursive(parent, blockerTag))
        blocker->detach();
    return content != nullptr;
}
