#include "framework/preloader/Pallmoth.h"

Pallmoth::Pallmoth(std::string name, const platform::Symbol* symbol) : platform::Clip(std::move(name), symbol) {
    gotoAndStop(1);
}

void Pallmoth::playAnimation() {
    play();
    signalOnEnterFrame.add(this, &Pallmoth::onFrame);
}

void Pallmoth::onFrame() {
    if (currentFrame() != totalFrames()) return;
    signalOnEnterFrame.remove(this, &Pallmoth::onFrame);
    stop();
    signalOnAnimationFinished.dispatch();
}
