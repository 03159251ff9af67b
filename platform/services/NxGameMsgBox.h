#pragma once

#include "platform/HostText.h"

#include <map>

extern "C" {
void NxGMBReset();
void NxGMBAddBtn(const char* label);
void NxGMBShow(int seq, int tag, const char* title, const char* message);
void NxGMBShowInput(int seq, int tag, const char* title, const char* message);
void NxGMBClose(int seq);
}

/// Receives the answers of message boxes; `button` is the position of the pressed label, from 0.
class NxGameMsgBoxHandler {
public:
    virtual void onNxGameMsgBoxResult(int tag, int button) = 0;
    virtual void onNxGameMsgInputBoxResult(int /*tag*/, int /*button*/, std::string /*text*/) {}
    /// Closes the boxes that still wait to answer this handler.
    virtual ~NxGameMsgBoxHandler();
};

struct _NxGameMsgBoxSeqId2Info {
    NxGameMsgBoxHandler* handler = nullptr;
    int tag = -1;
};

/// The host's message and input boxes. Several may be open; a sequence id tells their answers apart.
class NxGameMsgBox {
public:
    enum Type { MESSAGE_BOX = 0, INPUT_BOX = 1 };

    static NxGameMsgBox* sharedInstance();
    virtual ~NxGameMsgBox() = default;

    /// One button to a label; a null ends the labels early. Without a handler the answer is dropped.
    template <class... Labels>
    void show(NxGameMsgBoxHandler* handler, int tag, HostText title, HostText message, const Labels&... labels) {
        showInternal(handler, MESSAGE_BOX, tag, title, message, HostText::upToNull({labels...}));
    }
    template <class... Labels>
    void showInputBox(NxGameMsgBoxHandler* handler, int tag, HostText title, HostText message,
                      const Labels&... labels) {
        showInternal(handler, INPUT_BOX, tag, title, message, HostText::upToNull({labels...}));
    }
    void showInternal(NxGameMsgBoxHandler* handler, Type type, int tag, HostText title, HostText message,
                      const std::vector<std::string>& labels);

    /// Returns the new sequence id.
    int registerHandler(NxGameMsgBoxHandler* handler, int tag);
    /// A null handler and tag -1 for an id that is not registered.
    _NxGameMsgBoxSeqId2Info getSeqId2Info(int seq, bool erase);
    /// Forgets and closes every open box of this handler.
    void withdraw(const NxGameMsgBoxHandler* handler);

    static int g_iCurrentSeqId;

private:
    std::map<int, _NxGameMsgBoxSeqId2Info> m_registry;
};
