#pragma once
// The play timer: whole seconds spent on the game page. The count is read on
// demand; nothing listens to the ticks.
#include <cstdint>
#include <string>

#include "platform/Timer.h"

class TimerManager {
public:
    TimerManager();

    // Starting a running timer changes nothing.
    void start();
    // Keeps the count; the part of a second since the last tick is dropped.
    void pause();
    // Stops at 0 and forgets the restored base.
    void reset();

    std::uint32_t getCurrentTimeInSeconds() const;
    // Replaces the base the tick count is added to (a restored play time).
    void setCurrentTimeInSeconds(double seconds);
    // HH:MM:SS.
    std::string getTimeString() const;

private:
    platform::Timer _timer;
    std::uint32_t _initialValue = 0;
};
