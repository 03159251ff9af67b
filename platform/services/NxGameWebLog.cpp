/*
 * Sends an analytics event in two stages: its key and value pairs go to the host first, then the
 * event's name sends it off.
 */
#include "platform/services/NxGameWebLog.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kWebLog("zz/velbrook/NxGameWebLog");
} // namespace

void NxGWLAddLog(const char* key, const char* value) {
    kWebLog.call("addLogArgs", key, value);
}

void NxGWLSendLog(const char* event) {
    kWebLog.call("sendLog", event);
}

NxGameWebLog* NxGameWebLog::sharedInstance() {
    static auto* instance = new NxGameWebLog;
    return instance;
}

void NxGameWebLog::send(const char* event, const std::vector<std::string>& keysAndValues) {
    // Adding to i avoids size() - 1, which would wrap around on an empty list. Three texts give
    // one pair.
    for (size_t i = 0; i + 1 < keysAndValues.size(); i += 2)
        NxGWLAddLog(keysAndValues[i].c_str(), keysAndValues[i + 1].c_str());
    NxGWLSendLog(event);
}
