/*
 * Counts play time as a restored base plus the ticks of a one-second timer, added up on each read.
 * Pausing and starting touch only the timer; a reset clears both parts.
 */
#include "framework/utils/TimerManager.h"

#include <cmath>

#include "framework/utils/DateUtils.h"

namespace {

// The usual wrap-around conversion of a number to an unsigned 32-bit count.
std::uint32_t toUint32(double value) {
    // NaN and infinity have no remainder to convert, so they count as 0.
    if (!std::isfinite(value)) return 0;
    double whole = std::fmod(std::trunc(value), 4294967296.0);
    // fmod keeps the sign, so -1 becomes 4294967295.
    if (whole < 0) whole += 4294967296.0;
    return static_cast<std::uint32_t>(whole);
}

}  // namespace

TimerManager::TimerManager() : _timer(DateUtils::MS_IN_A_SECOND, 0) {}

void TimerManager::start() { _timer.start(); }

void TimerManager::pause() { _timer.stop(); }

void TimerManager::reset() {
    _initialValue = 0;
    _timer.reset();
}

std::uint32_t TimerManager::getCurrentTimeInSeconds() const {
    return _initialValue + static_cast<std::uint32_t>(_timer.currentCount());
}

// Ticks already counted stay: setting 120 after 5 ticks reads 125.
void TimerManager::setCurrentTimeInSeconds(double seconds) { _initialValue = toUint32(seconds); }

std::string TimerManager::getTimeString() const {
    return DateUtils::getTimeStringFromSS(static_cast<std::int32_t>(getCurrentTimeInSeconds()),
                                          DateUtils::TIME_STRING_FORMAT_HHMMSS, ":");
}
