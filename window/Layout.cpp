#include "Layout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zupel::layout {

int roundedPixels(float twips)
{
    // Qt caps every widget extent at QWIDGETSIZE_MAX; clamping first keeps the
    // conversion to int defined for any width the game may set.
    constexpr float limit = QWIDGETSIZE_MAX;
    const float pixels = std::clamp(twips / kTwipsPerPixel, -limit, limit);
    return static_cast<int>(std::lround(pixels));
}

} // namespace zupel::layout
