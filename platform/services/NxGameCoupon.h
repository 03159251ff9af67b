#pragma once

#include "platform/HandlerSlot.h"
#include "platform/HostText.h"

extern "C" {
void NxGCPShowRegisterPage(const char* url, const std::vector<std::string>& texts);
void NxGCPShowRegisterPageWithTimeZone(const char* url, const char* timeZone,
                                       const std::vector<std::string>& texts);
void NxGCPHideRegisterPage();
}

class NxGameCouponHandler : public HostHandler {
public:
    /// `code` names the reward and is valid during the call.
    virtual void onCouponRegister(bool success, const char* code) = 0;
    virtual void onCouponViewClose() {}
};

/// The host's coupon page.
class NxGameCoupon {
public:
    static NxGameCoupon* sharedInstance();
    virtual ~NxGameCoupon() = default;
    void setHandlerImpl(NxGameCouponHandler* handler) { m_handler = handler; }
    NxGameCouponHandler* getHandler() const { return m_handler.get(); }

    /// The url may be null; a null among the texts ends them early.
    template <class... Texts>
    void showRegisterPage(HostText url, const Texts&... texts) {
        NxGCPShowRegisterPage(url, HostText::upToNull({texts...}));
    }
    template <class... Texts>
    void showRegisterPageWithTimeZone(HostText url, HostText timeZone, const Texts&... texts) {
        NxGCPShowRegisterPageWithTimeZone(url, timeZone, HostText::upToNull({texts...}));
    }
    void close() { NxGCPHideRegisterPage(); }

    // Relays to the handler.
    void onCouponRegister(bool success, const char* code) {
        m_handler.notify(&NxGameCouponHandler::onCouponRegister, success, code);
    }
    void onCouponViewClose() { m_handler.notify(&NxGameCouponHandler::onCouponViewClose); }

private:
    HandlerSlot<NxGameCouponHandler> m_handler;
};
