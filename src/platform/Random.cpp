#include "platform/Random.h"

#include <cmath>

namespace platform {

Random& Random::instance() {
    static Random r;
    return r;
}

double Random::next() {
    if (!_script.empty()) {
        double v = _script.front();
        _script.pop_front();
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(_gen);
}

void Random::seed(std::uint64_t s) {
    _gen.seed(s);
    _script.clear();
}

void Random::script(std::initializer_list<double> values) {
    for (double v : values) _script.push_back(v);
}

int Random::between(int lo, int hi) {
    const double r = next();
    const double span = hi - lo;
    // Decided on the exact product r * span (fma rounds once, keeping the
    // sign): the rounded product can land on a half that r lies just below.
    double k = std::floor(r * span);
    while (std::fma(r, span, -k) < 0) k -= 1;
    while (std::fma(r, span, -(k + 1)) >= 0) k += 1;
    if (std::fma(r, span, -(k + 0.5)) >= 0) k += 1;
    return lo + static_cast<int>(k);
}

}  // namespace platform
