#pragma once
// What the entrance wall, the card table and the space under it need of the
// art: every object and arrow they bind and every label their code shows or
// plays.
#include "platform/ArtLibrary.h"

namespace game {

void declareEntranceAndTableArtNeeds(platform::ArtNeeds& needs);

}  // namespace game
