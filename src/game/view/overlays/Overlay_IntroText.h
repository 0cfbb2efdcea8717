#pragma once
// The opening lines of the story, shown when a new game begins.
#include <string>

#include "view/overlays/BaseOverlay.h"

class Overlay_IntroText : public BaseOverlay {
public:
    inline static const std::string SYMBOL = "Overlay_IntroText";

    explicit Overlay_IntroText(platform::Clip* clip);

    // A language id, "english" or "spanish": the text shows that frame.
    void changeLanguage(const std::string& newLanguage);

    platform::Clip* mainText;
};
