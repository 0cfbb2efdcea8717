/*
 * Follows what a program draws on an X display and sends it clicks. pump() is where X events are
 * handled: it puts a damage watch on each new top-level window, takes the first one that draws as
 * the window measured, and counts its presents. The waits and click() run pump(), so counts, times
 * and onPresent move only while one of them is running.
 */
#include "Screen.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "Child.h"

namespace probe {

namespace {

// A window can go before its damage is asked for: no error ends the probe.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

Screen::Screen() {
    _dpy = XOpenDisplay(nullptr);
    if (!_dpy) throw std::runtime_error("cannot open the display $DISPLAY");
    XSetErrorHandler(ignoreErrors);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(_dpy, &event, &error, &major, &minor))
        throw std::runtime_error("the display has no XTest");
    if (!XDamageQueryExtension(_dpy, &_damageEvent, &error)) throw std::runtime_error("the display has no DAMAGE");
    // Window creations are reported from here on, so the Screen must exist before the program to
    // be measured starts.
    XSelectInput(_dpy, DefaultRootWindow(_dpy), SubstructureNotifyMask);
    XSync(_dpy, False);
}

Screen::~Screen() { XCloseDisplay(_dpy); }

void Screen::pump() {
    while (XPending(_dpy) > 0) {
        XEvent e;
        XNextEvent(_dpy, &e);
        if (e.type == CreateNotify) {
            // Reports come when the damage goes from empty to non-empty, which is why pump()
            // empties it after each one.
            XDamageCreate(_dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(_dpy);
        } else if (e.type == _damageEvent + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            // Emptied at once, so that the next present reports again.
            XDamageSubtract(_dpy, d.damage, None, None);
            XFlush(_dpy);
            if (!_window) _window = d.drawable;
            if (d.drawable != _window) continue;
            _lastPresentNs = nowNs();
            if (_presents++ == 0) _firstPresentNs = _lastPresentNs;
            if (onPresent) onPresent();
        }
    }
}

bool Screen::waitUntil(std::int64_t deadlineNs, int extraFd, const std::function<bool()>& done) {
    for (;;) {
        // Pumped before sleeping: Xlib may already have read events into its own queue, and poll()
        // on the socket would not wake for those.
        pump();
        if (done()) return true;
        const std::int64_t left = deadlineNs - nowNs();
        if (left <= 0) return false;
        pollfd fds[2] = {{ConnectionNumber(_dpy), POLLIN, 0}, {extraFd, POLLIN, 0}};
        // Rounded up so that the last fraction of a millisecond does not spin: 2.5 ms left waits
        // 3. A readable extraFd is not read here, so done() has to consume it or poll() returns at
        // once.
        poll(fds, extraFd >= 0 ? 2 : 1, static_cast<int>(left / 1'000'000) + 1);
    }
}

bool Screen::waitQuiet(int quietMs, std::int64_t deadlineNs) {
    const std::int64_t quietNs = static_cast<std::int64_t>(quietMs) * 1'000'000;
    std::int64_t since = nowNs();
    for (;;) {
        const std::int64_t seen = _presents;
        const std::int64_t until = std::min(since + quietNs, deadlineNs);
        waitUntil(until, -1, [&] { return _presents != seen; });
        if (_presents == seen && nowNs() >= since + quietNs) return true;
        if (nowNs() >= deadlineNs) return false;
        // Each present restarts the spell: with quietMs 400, one seen at 250 ms moves the earliest
        // success to 650 ms.
        if (_presents != seen) since = _lastPresentNs;
    }
}

void Screen::click(int x, int y, const std::function<void()>& beforeRelease) {
    if (!_window) throw std::runtime_error("no window has drawn yet");
    int rootX = 0, rootY = 0;
    Window child = 0;
    // XTest moves the pointer in root coordinates, while x and y are relative to the window.
    XTranslateCoordinates(_dpy, _window, DefaultRootWindow(_dpy), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(_dpy, -1, rootX, rootY, 0);
    XFlush(_dpy);
    usleep(40'000);
    XTestFakeButtonEvent(_dpy, 1, True, 0);
    XFlush(_dpy);
    // A finger rests a moment; what the press draws is not the tap's.
    const std::int64_t until = nowNs() + 60'000'000;
    // Never done, so it lasts the full 60 ms while still reading the presents that the press
    // causes.
    waitUntil(until, -1, [] { return false; });
    if (beforeRelease) beforeRelease();
    XTestFakeButtonEvent(_dpy, 1, False, 0);
    XFlush(_dpy);
}

}  // namespace probe
