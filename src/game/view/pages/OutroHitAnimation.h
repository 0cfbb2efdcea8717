#pragma once
// The short animation over the game screen once the final coin is taken: it
// plays its frames once and then reports that the ending may begin. Bound to
// the clip `outroHitAnimation` of the game page's art.
#include <memory>
#include <string>

#include "platform/Clip.h"
#include "platform/Signal.h"

class OutroHitAnimation {
public:
    inline static const std::string SYMBOL = "OutroHitAnimation";

    // clip: owned by the clip tree. Starts reset: frame 1, hidden.
    explicit OutroHitAnimation(platform::Clip* clip);
    ~OutroHitAnimation();
    OutroHitAnimation(const OutroHitAnimation&) = delete;
    OutroHitAnimation& operator=(const OutroHitAnimation&) = delete;

    // Shows the clip and plays it from its frame; at the last frame it stops
    // and reports once. Until the next reset, a further call changes nothing,
    // so a coin taken again cannot start the ending twice.
    void playAnimation();
    // Back to frame 1, hidden, and no longer watching the frames.
    void reset();

    bool started() const { return _started; }
    platform::Clip* clip() const { return _clip; }

    platform::Signal<> signalOnAnimationFinished;

private:
    void onEnterFrame();

    platform::Clip* const _clip;
    bool _started = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
