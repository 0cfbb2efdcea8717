#pragma once
// The app's lifecycle as the device gives it: focus, the back key, render
// quality, idle mode and leaving the app.
#include "platform/Signal.h"

namespace platform {

enum class RenderQuality { Low, Best };

class Lifecycle {
public:
    Signal<> signalOnActivate;
    Signal<> signalOnDeactivate;
    Signal<> signalOnBackKey;
    Signal<> signalOnExitRequested;

    RenderQuality renderQuality() const { return _quality; }
    void setRenderQuality(RenderQuality q) { _quality = q; }
    // Whether the device may dim and sleep while the app shows.
    bool idleAllowed() const { return _idleAllowed; }
    void setIdleAllowed(bool v) { _idleAllowed = v; }
    bool runsInBackground() const { return _background; }
    void setRunsInBackground(bool v) { _background = v; }
    // Leaves the app: the front end closes once the current event ends.
    void exitApp() {
        _exitRequested = true;
        signalOnExitRequested.dispatch();
    }
    bool exitRequested() const { return _exitRequested; }

private:
    RenderQuality _quality = RenderQuality::Best;
    bool _idleAllowed = true;
    bool _background = false;
    bool _exitRequested = false;
};

}  // namespace platform
