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
    return lo + static_cast<int>(std::floor(next() * (hi - lo) + 0.5));
}

}  // namespace platform
