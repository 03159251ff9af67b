#pragma once

#include "platform/GameActivity.h"
#include "platform/jni/HostClass.h"

inline constexpr jni::HostClass kActivity(kGameActivityClass);
