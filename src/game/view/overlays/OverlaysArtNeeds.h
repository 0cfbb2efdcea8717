#pragma once
// What the three overlays and their cover expect of the art.
#include "platform/ArtLibrary.h"

namespace game {

void declareOverlaysArtNeeds(platform::ArtNeeds& needs);

}  // namespace game
