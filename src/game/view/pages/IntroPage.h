#pragma once
// The story between a confirmed new game and the game page: eight pictures.
#include "framework/model/SizeData.h"
#include "view/pages/BaseStoryPage.h"

class IntroPage : public BaseStoryPage {
public:
    inline static const std::string SYMBOL = "IntroPage";
    static constexpr unsigned FRAMES_PER_LANGUAGE = 8;

    explicit IntroPage(const SizeData& sizeData);
};
