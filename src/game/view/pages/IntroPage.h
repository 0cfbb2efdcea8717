#pragma once
// The story between a confirmed new game and the game page: eight pictures.
#include "framework/model/SizeData.h"
#include "framework/ui/BaseTapButton.h"
#include "view/pages/BaseSkippableAnimation.h"

class IntroPage : public BaseSkippableAnimation, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "IntroPage";
    static constexpr unsigned FRAMES_PER_LANGUAGE = 8;

    explicit IntroPage(const SizeData& sizeData);

    void changeLanguage(unsigned newLanguageid) override;
    void enable() override;
    void disable() override;
    void resetPage() override { reset(); }
    void goBack() override;

    BaseTapButton* skipButton;
    BaseTapButton* continueButton;
};
