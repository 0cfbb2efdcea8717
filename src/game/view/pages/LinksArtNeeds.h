#pragma once
// What the game page's links between views and the sunbeam need of the
// views' art: the labels they show on the copies, the beam segments and the
// matchbox.
#include "platform/ArtLibrary.h"

namespace game {

void declareLinksArtNeeds(platform::ArtNeeds& needs);

}  // namespace game
