#pragma once

#include "platform/HandlerSlot.h"
#include "platform/HostText.h"

extern "C" {
void NxGBShowBoardPage(const char* board, const char* itemId, const char* title, const char* pictureUrl, bool flag,
                       const char* userName, const char* userLevel, const char* userPictureUrl);
void NxGBHideBoardPage();
}

class NxGameBoardHandler : public HostHandler {
public:
    virtual void onBoardViewClose() {}
};

/// The host's board page about one item.
class NxGameBoard {
public:
    static NxGameBoard* sharedInstance();
    virtual ~NxGameBoard() = default;
    void setHandlerImpl(NxGameBoardHandler* handler) { m_handler = handler; }
    NxGameBoardHandler* getHandler() const { return m_handler.get(); }

    /// A null picture, name or level is sent as "".
    void showBoardPage(HostText board, HostText itemId, HostText title, HostText pictureUrl, bool flag,
                       HostText userName, HostText userLevel, HostText userPictureUrl) {
        NxGBShowBoardPage(board, itemId, title, pictureUrl, flag, userName, userLevel, userPictureUrl);
    }
    void close() { NxGBHideBoardPage(); }

    void onBoardViewClose() { m_handler.notify(&NxGameBoardHandler::onBoardViewClose); }

private:
    HandlerSlot<NxGameBoardHandler> m_handler;
};
