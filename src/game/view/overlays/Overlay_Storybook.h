#pragma once
// The bookmarked page of the fairy-tale book.
#include <string>

#include "view/overlays/BaseOverlay.h"

class Overlay_Storybook : public BaseOverlay {
public:
    inline static const std::string SYMBOL = "Overlay_Storybook";

    explicit Overlay_Storybook(platform::Clip* clip);

    // A language id, "english" or "spanish": the words show that frame.
    void changeLanguage(const std::string& newLanguage);

    platform::Clip* words;
};
