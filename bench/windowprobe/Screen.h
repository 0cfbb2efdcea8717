#pragma once
// The X side of the probe: every window a program makes on the display is
// watched for what it draws (one damage report per present), and clicks
// reach it through the server's input path (XTest), as a mouse's would.
#include <cstdint>
#include <functional>

typedef struct _XDisplay Display;

namespace probe {

class Screen {
public:
    // Opens $DISPLAY; throws when it or the XTest and DAMAGE extensions are missing.
    Screen();
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Reads what the server sent until done() holds or the deadline passes
    // (monotonic nanoseconds). extraFd (or -1) also wakes it. True when done.
    bool waitUntil(std::int64_t deadlineNs, int extraFd, const std::function<bool()>& done);
    // Waits for a spell of quietMs with no present; false when none came in time.
    bool waitQuiet(int quietMs, std::int64_t deadlineNs);

    std::int64_t presents() const { return _presents; }
    std::int64_t firstPresentNs() const { return _firstPresentNs; }
    std::int64_t lastPresentNs() const { return _lastPresentNs; }
    // Called at each present, as it is read.
    std::function<void()> onPresent;

    // A press and a release at a point of the window that first drew (its own
    // pixels); beforeRelease runs just before the release is sent.
    void click(int x, int y, const std::function<void()>& beforeRelease = {});

private:
    void pump();
    Display* _dpy = nullptr;
    int _damageEvent = 0;
    unsigned long _window = 0;
    std::int64_t _presents = 0;
    std::int64_t _firstPresentNs = 0;
    std::int64_t _lastPresentNs = 0;
};

}  // namespace probe
