#include "RandomSource.h"

#include <chrono>
#include <cmath>

namespace zupel {

void ClockRandom::seedFromClock()
{
    engine_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double ClockRandom::next()
{
    // generate_canonical may round up to exactly 1.0; keep the draw below it.
    const double r = std::generate_canonical<double, 53>(engine_);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

} // namespace zupel
