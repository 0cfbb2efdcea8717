#pragma once
// The maker's logo animation: plays once to its last frame and reports it.
#include <string>

#include "platform/Clip.h"
#include "platform/Signal.h"

class Pallmoth : public platform::Clip {
public:
    explicit Pallmoth(std::string name = "", const platform::Symbol* symbol = nullptr);
    // Plays on from where the logo stands.
    void playAnimation();

    platform::Signal<> signalOnAnimationFinished;

private:
    void onFrame();
};
