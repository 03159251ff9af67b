#pragma once

#include "platform/HandlerSlot.h"

#include <string>

/// What a screen hears from PlayerAPIManager. A delegate that is destroyed stops being the delegate.
class PlayerAPIDelegate : public HostHandler {
public:
    virtual void counterCallback(int /*value*/, const std::string& /*name*/) {}
    virtual void fetchFriendInfoFinished() {}
    /// The player record has been replaced by the merged one.
    virtual void mergeServerDataCompleted() {}
    /// The login has ended, merged or not. Also comes, with false, whenever a later upload fails.
    virtual void getMetaDataFinished(bool /*ok*/) {}
    virtual void facebookConnected() {}
    virtual void eventListCallback() {}
    virtual void eventApplyCallback(bool /*ok*/, int /*eventId*/, int) {}
};
