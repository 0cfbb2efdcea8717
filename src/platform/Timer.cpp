/*
 * Keeps the timer's schedule in whole microseconds and registers it with the current stage only
 * while it runs; the stage calls fire when dueUs is reached.
 */
#include "platform/Timer.h"

#include <cmath>

#include "platform/Stage.h"

namespace platform {

Timer::Timer(double periodMs, int repeatCount)
    : _periodUs(std::max<std::int64_t>(1, std::llround(periodMs * 1000.0))), _repeatCount(repeatCount) {}

Timer::~Timer() {
    if (_running && Stage::exists()) Stage::current().removeTimer(this);
}

void Timer::start() {
    if (_running) return;
    // A timer that has used up its repeats stays stopped until reset clears the count.
    if (_repeatCount > 0 && _count >= _repeatCount) return;
    _running = true;
    Stage& stage = Stage::current();
    _dueUs = stage.nowUs() + _periodUs;
    stage.addTimer(this);
}

void Timer::stop() {
    if (!_running) return;
    _running = false;
    if (Stage::exists()) Stage::current().removeTimer(this);
}

void Timer::reset() {
    stop();
    _count = 0;
}

void Timer::setPeriodMs(double ms) { _periodUs = std::max<std::int64_t>(1, std::llround(ms * 1000.0)); }

void Timer::fire() {
    ++_count;
    // Counted from the last due time, not from now, so late handling causes no drift.
    _dueUs += _periodUs;
    bool done = _repeatCount > 0 && _count >= _repeatCount;
    // Stopped before the signals, so listeners to the last tick already find it not running.
    if (done) stop();
    signalOnTick.dispatch();
    if (done) signalOnComplete.dispatch();
}

CallId callLater(double delayMs, std::function<void()> fn) {
    Stage& stage = Stage::current();
    return stage.addCall(stage.nowUs() + std::max<std::int64_t>(0, std::llround(delayMs * 1000.0)), std::move(fn));
}

void cancelCall(CallId id) {
    if (Stage::exists()) Stage::current().cancelCall(id);
}

}  // namespace platform
