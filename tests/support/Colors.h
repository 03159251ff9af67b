/*
 * Named colours for painting test pictures and checking the pixels drawn.
 */
#pragma once

#include "engine/core/Geometry.h"

inline constexpr engine::Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{}, kBlack{0, 0, 0};
