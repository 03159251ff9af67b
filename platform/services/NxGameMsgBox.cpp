/*
 * Shows host dialogs and routes each answer back to the handler that asked. A box is described to
 * the host in steps (reset, one call per button, then show), while its handler and tag wait in a
 * registry under a fresh sequence id. The host returns that id with the answer, which takes the
 * entry out and calls the handler. A handler destroyed earlier withdraws its boxes, so a late
 * answer finds nothing to call.
 */
#include "platform/services/NxGameMsgBox.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kMsgBox("zz/velbrook/NxGameMsgBox");
} // namespace

void NxGMBReset() {
    kMsgBox.call("reset");
}

void NxGMBAddBtn(const char* label) {
    kMsgBox.call("addBtn", label);
}

void NxGMBShow(int seq, int tag, const char* title, const char* message) {
    kMsgBox.call("showMsgBox", title, message, seq, tag);
}

void NxGMBShowInput(int seq, int tag, const char* title, const char* message) {
    kMsgBox.call("showMsgInputBox", title, message, seq, tag);
}

void NxGMBClose(int seq) {
    kMsgBox.call("closeMsgBox", seq);
}

NxGameMsgBox* NxGameMsgBox::sharedInstance() {
    static auto* instance = new NxGameMsgBox;
    return instance;
}

int NxGameMsgBox::g_iCurrentSeqId = 0;

void NxGameMsgBox::showInternal(NxGameMsgBoxHandler* handler, Type type, int tag, HostText title, HostText message,
                                const std::vector<std::string>& labels) {
    // The button calls carry no sequence id, so one box must be described completely before the
    // next is begun.
    NxGMBReset();
    for (const std::string& label : labels)
        NxGMBAddBtn(label.c_str());
    // Registered before the box is shown, so that an answer finds its entry however soon it comes.
    const int seq = registerHandler(handler, tag);
    (type == INPUT_BOX ? NxGMBShowInput : NxGMBShow)(seq, tag, title, message);
}

int NxGameMsgBox::registerHandler(NxGameMsgBoxHandler* handler, int tag) {
    m_registry[++g_iCurrentSeqId] = {handler, tag};
    return g_iCurrentSeqId;
}

_NxGameMsgBoxSeqId2Info NxGameMsgBox::getSeqId2Info(int seq, bool erase) {
    const auto entry = m_registry.find(seq);
    if (entry == m_registry.end())
        return {};
    // Copied, because the erase below ends the life of the entry.
    const _NxGameMsgBoxSeqId2Info info = entry->second;
    if (erase)
        m_registry.erase(entry);
    return info;
}

void NxGameMsgBox::withdraw(const NxGameMsgBoxHandler* handler) {
    // The ids are gathered first, since erasing inside the loop over the map would invalidate its
    // iterator.
    std::vector<int> boxes;
    for (const auto& [seq, info] : m_registry)
        if (info.handler == handler)
            boxes.push_back(seq);
    for (const int seq : boxes) {
        m_registry.erase(seq);
        NxGMBClose(seq);
    }
}

NxGameMsgBoxHandler::~NxGameMsgBoxHandler() {
    NxGameMsgBox::sharedInstance()->withdraw(this);
}

extern "C" {

JNIEXPORT void Java_zz_velbrook_NxGameMsgBox_onNxGameMsgBoxResult(JNIEnv*, jclass, jint seq, jint button) {
    // The entry is gone before the handler runs, so a second answer with the same id is dropped.
    if (const auto box = NxGameMsgBox::sharedInstance()->getSeqId2Info(seq, true); box.handler)
        box.handler->onNxGameMsgBoxResult(box.tag, button);
}

JNIEXPORT void Java_zz_velbrook_NxGameMsgBox_onNxGameMsgInputBoxResult(JNIEnv* env, jclass, jint seq, jint button,
                                                                       jstring text) {
    if (const auto box = NxGameMsgBox::sharedInstance()->getSeqId2Info(seq, true); box.handler)
        box.handler->onNxGameMsgInputBoxResult(box.tag, button, jni::toText(env, text));
}

} // extern "C"
