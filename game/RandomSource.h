#pragma once

#include <random>

namespace zupel {

// The one random generator of a run: seeded once, draws in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // Strictly below 1, so a draw times N never reaches N.
    virtual double next() = 0;
};

class ClockRandom final : public RandomSource {
public:
    void seedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

} // namespace zupel
