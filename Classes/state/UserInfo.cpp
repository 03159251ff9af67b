/*
 * Makes the default chat name, padded with zeros: 7 gives "Anonymous0007".
 */
#include "Classes/state/UserInfo.h"

#include "engine/core/Random.h"
#include "framework/strutil.h"

std::string UserInfo::anonymousName() {
    return strutil::format("Anonymous%04d", static_cast<int>(engine::random::next() % 10000));
}
