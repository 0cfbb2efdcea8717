#include "playdriver/GameSteps.h"

#include "playdriver/Driver.h"

namespace playdriver {

void registerGameSteps(Driver&) {
    // No game steps yet: the game's main class does not exist. Its `start`
    // step registers here.
}

}  // namespace playdriver
