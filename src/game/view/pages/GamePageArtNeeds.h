#pragma once
// What the game page expects of its art: the children it binds and the run
// of frames of the hit animation.
#include "platform/ArtLibrary.h"

namespace game {

void declareGamePageArtNeeds(platform::ArtNeeds& needs);

}  // namespace game
