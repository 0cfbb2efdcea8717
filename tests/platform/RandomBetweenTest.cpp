#include <gtest/gtest.h>

#include <cmath>

#include "platform/Random.h"

using platform::Random;

// between(lo, hi) rounds r * (hi - lo) to the nearest whole number, halves
// up, on the exact product: a number just below a half never rounds up.
TEST(RandomBetweenTest, HalvesGoUpAndJustBelowAHalfGoesDown) {
    struct Case {
        int lo, hi;
        double r;
        int expected;
    };
    const double fiveSixths = 5.0 / 6;  // lies a little above 5/6
    const Case cases[] = {
        {1, 4, 0.0, 1},
        {1, 4, 0.5, 3},
        {1, 4, std::nextafter(0.5, 0.0), 2},
        {1, 4, fiveSixths, 4},
        {1, 4, std::nextafter(fiveSixths, 0.0), 3},  // its product with 3 rounds to 2.5
        {1, 4, std::nextafter(1.0, 0.0), 4},
        {0, 10, 0.05, 1},
        {0, 10, std::nextafter(0.05, 0.0), 0},
        {2, 0, 0.25, 2},  // a falling range: -0.5 goes up to 0
        {2, 0, std::nextafter(0.25, 1.0), 1},
    };
    for (const Case& c : cases) {
        Random::instance().script({c.r});
        EXPECT_EQ(Random::instance().between(c.lo, c.hi), c.expected) << c.lo << ".." << c.hi << " r=" << c.r;
    }
}
