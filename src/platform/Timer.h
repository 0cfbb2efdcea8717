#pragma once
// Repeating timers and one-shot calls on the stage clock.
#include <cstdint>
#include <functional>

#include "platform/Signal.h"

namespace platform {

class Timer {
public:
    // repeatCount 0 repeats for ever.
    explicit Timer(double periodMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starting a stopped timer begins a full period from now.
    void start();
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();
    bool running() const { return _running; }
    int currentCount() const { return _count; }
    int repeatCount() const { return _repeatCount; }
    double periodMs() const { return _periodUs / 1000.0; }
    void setPeriodMs(double ms);

    Signal<> signalOnTick;
    Signal<> signalOnComplete;

    // Used by the stage.
    std::int64_t dueUs() const { return _dueUs; }
    void fire();

private:
    std::int64_t _periodUs;
    int _repeatCount;
    int _count = 0;
    bool _running = false;
    std::int64_t _dueUs = 0;
};

// A call that runs once after a delay; cancel it by its id.
using CallId = std::uint64_t;
CallId callLater(double delayMs, std::function<void()> fn);
void cancelCall(CallId id);

}  // namespace platform
