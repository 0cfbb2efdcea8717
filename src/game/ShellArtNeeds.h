#pragma once
// What the shell (the root, the preloader and the pages outside play)
// expects of the art.
#include "platform/ArtLibrary.h"

namespace game {

void declareShellArtNeeds(platform::ArtNeeds& needs);

}  // namespace game
