#include "Classes/state/Monster.h"

#include "Classes/state/Saturate.h"

#include <cmath>

int Monster::statAtLevel(int base, int level) const {
    // Single precision is part of the rule: in double, some stats would come out one point apart.
    const auto growth = static_cast<float>(getGrowthFactor() / 100.0);
    const auto steps = static_cast<float>(saturate::subtract(level, 1));
    return saturate::toInt(static_cast<float>(base) * std::pow(growth, steps));
}
