#pragma once
// What the game's code expects of the art, declared in one place so that
// tools/artcheck and the tests can check it without starting the game.
#include "platform/ArtLibrary.h"

namespace game {

// Adds every need of the game's views and objects to `needs`.
void declareAllArtNeeds(platform::ArtNeeds& needs = platform::ArtNeeds::instance());

}  // namespace game
