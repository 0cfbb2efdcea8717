#pragma once
// What the 21 views need of the art: every object and arrow each view binds,
// and the labels that the code shows on them.
#include "platform/ArtLibrary.h"

namespace game {

void declareRoomsArtNeeds(platform::ArtNeeds& needs);

}  // namespace game
