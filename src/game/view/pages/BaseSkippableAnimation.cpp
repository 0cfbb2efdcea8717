/*
 * Steps through a story whose frames lie in two equal blocks, one per language. The step and the
 * language are kept apart and joined only in showCurrentFrame(), so either can change without
 * losing the other. The last continue and a skip end in the same signal.
 */
#include "view/pages/BaseSkippableAnimation.h"

#include "platform/ArtNeeds.h"

BaseSkippableAnimation::BaseSkippableAnimation(std::string pageId, const platform::Symbol* symbol,
                                               unsigned framesPerLanguage)
    : BasePage(std::move(pageId), symbol), _languageOffset(framesPerLanguage), _animationFrames(framesPerLanguage) {
    // The English pictures, then as many Spanish ones.
    platform::ArtNeeds::needLabels(*this, {}, static_cast<int>(2 * framesPerLanguage));
    gotoAndStop(1);
}

void BaseSkippableAnimation::reset() {
    _currentBaseFrame = 1;
    showCurrentFrame();
}

void BaseSkippableAnimation::goToNextFrame() {
    // With 5 frames per language, step 5 gives 6 > 5: the end is reported and the step stays at 5,
    // so another call reports it again.
    if (_currentBaseFrame + 1 > _animationFrames) {
        signalOnAnimationFinished.dispatch();
        return;
    }
    ++_currentBaseFrame;
    showCurrentFrame();
}

void BaseSkippableAnimation::onSkipped() { signalOnAnimationFinished.dispatch(); }

void BaseSkippableAnimation::onChangeLanguage(unsigned newLanguageid) {
    // Only two blocks exist: English, and Spanish for index 2 and above.
    _languageIndex = newLanguageid >= 2 ? 1 : 0;
    showCurrentFrame();
}

void BaseSkippableAnimation::showCurrentFrame() {
    // With 5 frames per language, step 3 is frame 3 in English and 3 + 1 * 5 = 8 in Spanish.
    gotoAndStop(static_cast<int>(_currentBaseFrame + _languageIndex * _languageOffset));
}
