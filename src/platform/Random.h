#pragma once
// The one random source of the game: numbers in [0, 1). Seedable, and a test
// can script the next values.
#include <cstdint>
#include <deque>
#include <random>

namespace platform {

class Random {
public:
    static Random& instance();
    double next();
    void seed(std::uint64_t s);
    // The next values returned, before the generator is used again.
    void script(std::initializer_list<double> values);
    void clearScript() { _script.clear(); }
    // A whole number between lo and hi: next() scaled to the range and rounded
    // to the nearest, halves up.
    int between(int lo, int hi);

private:
    std::mt19937_64 _gen{0x5eed};
    std::deque<double> _script;
};

}  // namespace platform
