#pragma once
// A picture story: one block of frames per language, stepped by continue,
// ended at once by skip. The frame shown is always
// currentBaseFrame + languageIndex * languageOffset.
#include "framework/view/BasePage.h"

class BaseSkippableAnimation : public BasePage {
public:
    BaseSkippableAnimation(std::string pageId, const platform::Symbol* symbol, unsigned framesPerLanguage);

    // Back to step 1 in the current language.
    void reset();
    // The next picture, or the end of the story after the last.
    void goToNextFrame();
    // Reports the end; the picture stays.
    void onSkipped();
    // Same step, in the block of the language.
    void onChangeLanguage(unsigned newLanguageid);

    unsigned languageIndex() const { return _languageIndex; }
    unsigned currentBaseFrame() const { return _currentBaseFrame; }
    unsigned animationFrames() const { return _animationFrames; }

    platform::Signal<> signalOnAnimationFinished;

private:
    void showCurrentFrame();

    unsigned _languageIndex = 0;
    const unsigned _languageOffset;
    const unsigned _animationFrames;
    unsigned _currentBaseFrame = 1;
};
