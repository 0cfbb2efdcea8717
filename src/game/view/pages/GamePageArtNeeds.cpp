#include "view/pages/GamePageArtNeeds.h"

#include "view/pages/GamePage.h"
#include "view/rooms/RoomsFactory.h"

namespace game {

void declareGamePageArtNeeds(platform::ArtNeeds& needs) {
    std::vector<std::string> children = {"back_mc",          "roomsBorder",      "roomsMask",        "gameTextBox",
                                         "actionsPanel",     "inventory",        "overlayIntroText", "overlayCrossword",
                                         "overlayStorybook", "outroHitAnimation"};
    for (const std::string& view : RoomsFactory::instanceNames()) children.push_back(view);
    needs.require({GamePage::SYMBOL, children, {}, 1});
    // A run of frames to play once; a single frame would end at once.
    needs.require({OutroHitAnimation::SYMBOL, {}, {}, 2});
}

}  // namespace game
