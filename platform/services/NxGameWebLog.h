#pragma once

#include "platform/HostText.h"

extern "C" {
void NxGWLAddLog(const char* key, const char* value);
void NxGWLSendLog(const char* event);
}

/// Analytics events.
class NxGameWebLog {
public:
    static NxGameWebLog* sharedInstance();
    virtual ~NxGameWebLog() = default;

    /// `log("monster", "uid", uid, "egg_id", egg)`. A null ends the texts early; a key without a value is dropped.
    template <class... Texts>
    void log(HostText event, const Texts&... keysAndValues) {
        send(event, HostText::upToNull({keysAndValues...}));
    }

private:
    void send(const char* event, const std::vector<std::string>& keysAndValues);
};
