/*
 * Holds the logo on its first frame until asked to play, then watches each frame for the last.
 */
#include "framework/preloader/Pallmoth.h"

#include "platform/ArtNeeds.h"

Pallmoth::Pallmoth(std::string name, const platform::Symbol* symbol) : platform::Clip(std::move(name), symbol) {
    // An animation to play up to its last frame.
    platform::ArtNeeds::needLabels(*this, {}, 2);
    gotoAndStop(1);
}

void Pallmoth::playAnimation() {
    play();
    signalOnEnterFrame.add(this, &Pallmoth::onFrame);
}

void Pallmoth::onFrame() {
    if (currentFrame() != totalFrames()) return;
    // Unhooked before the dispatch, so each run reports its end once.
    signalOnEnterFrame.remove(this, &Pallmoth::onFrame);
    stop();
    signalOnAnimationFinished.dispatch();
}
