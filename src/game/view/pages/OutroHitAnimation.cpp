/*
 * Plays a clip once from playAnimation() and watches each frame until the last, then signals the
 * end. The _started flag blocks a second run until reset() clears it.
 */
#include "view/pages/OutroHitAnimation.h"

#include "platform/ArtNeeds.h"

#include <stdexcept>

namespace {
// A fixed key per owner lets both reset() and the last frame remove the listener.
platform::ListenerKey frameKey(const OutroHitAnimation* owner) { return platform::ListenerKey::handle(owner, 1); }
}  // namespace

OutroHitAnimation::OutroHitAnimation(platform::Clip* clip) : _clip(clip) {
    if (!_clip) throw std::invalid_argument("the outro hit animation was built without its clip");
    // A run of frames to play once; a single frame would end at once.
    platform::ArtNeeds::needLabels(*_clip, {}, 2);
    reset();
}

OutroHitAnimation::~OutroHitAnimation() = default;

void OutroHitAnimation::playAnimation() {
    if (_started) return;
    _started = true;
    _clip->setVisible(true);
    _clip->play();
    // The weak pointer expires with this object, so a listener left on the clip does nothing
    // afterwards.
    _clip->signalOnEnterFrame.add(frameKey(this), [this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) onEnterFrame();
    });
}

void OutroHitAnimation::onEnterFrame() {
    if (_clip->currentFrame() < _clip->totalFrames()) return;
    // Unhooked before the report, so the end is signalled once.
    _clip->signalOnEnterFrame.remove(frameKey(this));
    _clip->stop();
    signalOnAnimationFinished.dispatch();
}

void OutroHitAnimation::reset() {
    _started = false;
    _clip->gotoAndStop(1);
    _clip->setVisible(false);
    _clip->signalOnEnterFrame.remove(frameKey(this));
}
