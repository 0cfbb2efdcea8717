#pragma once
// What the bag and its carried objects expect of the art.
#include "platform/ArtLibrary.h"

namespace game {

void declareInventoryArtNeeds(platform::ArtNeeds& needs);

}  // namespace game
