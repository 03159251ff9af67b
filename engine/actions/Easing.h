#pragma once

#include <functional>
#include <string>

namespace engine {

/// Maps the fraction of the time that has passed to the fraction of the way. Empty means linear.
using Curve = std::function<float(float)>;

namespace ease {
/// Power curves.
Curve in(float rate = 2);
Curve out(float rate = 2);
Curve inOut(float rate = 2);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float elasticOut(float t);
float bounceOut(float t);

/// The curve of one of the names above, "linear", or "step" (which jumps at the end). Empty for an unknown name.
Curve named(const std::string& name);
} // namespace ease

} // namespace engine
