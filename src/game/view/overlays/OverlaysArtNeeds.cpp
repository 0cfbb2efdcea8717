/*
 * Lists, symbol by symbol, the children, frame labels and frame counts that the overlays rely on,
 * so the art can be checked against them. A child or label renamed in an overlay class has to be
 * renamed here too.
 */
#include "view/overlays/OverlaysArtNeeds.h"

#include "view/overlays/Overlay_Crosswords.h"
#include "view/overlays/Overlay_IntroText.h"
#include "view/overlays/Overlay_Storybook.h"

namespace game {

void declareOverlaysArtNeeds(platform::ArtNeeds& needs) {
    needs.require({BaseOverlay::COVER_SYMBOL, {}, {}, 1});
    needs.require({Overlay_IntroText::SYMBOL, {"coverMovie", "mainText"}, {}, 1});
    needs.require({"Overlay_IntroText_MainText", {}, {"english", "spanish"}, 2});
    needs.require({Overlay_Storybook::SYMBOL, {"coverMovie", "words"}, {}, 1});
    needs.require({"Overlay_Storybook_Words", {}, {"english", "spanish"}, 2});
    std::vector<std::string> numbers = {"coverMovie"};
    // Adds number_1 to number_7, the same names the crossword's constructor looks up; both loops
    // run to TILES, so they stay in step.
    for (int k = 1; k <= Overlay_Crosswords::TILES; ++k) numbers.push_back("number_" + std::to_string(k));
    needs.require({Overlay_Crosswords::SYMBOL, numbers, {}, 1});
    needs.require({"Overlay_CrosswordNumber", {}, {}, Overlay_Crosswords::TILES});
}

}  // namespace game
