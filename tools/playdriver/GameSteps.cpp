/*
 * Adds the game's step groups to a driver and finds the running game's page for their handlers.
 */
#include "playdriver/GameSteps.h"

#include "OrvenneMain.h"
#include "playdriver/Driver.h"
#include "playdriver/GamePageSteps.h"
#include "playdriver/ShellSteps.h"
#include "playdriver/WingSteps.h"

namespace playdriver {

void registerGameSteps(Driver& driver) {
    registerShellSteps(driver);
    registerWingSteps(driver);
    registerGamePageSteps(driver);
}

GamePage& gamePage(Driver& d) {
    // A missing child and one of another class both give null.
    auto* game = dynamic_cast<OrvenneMain*>(d.stage().root().findChild("orvenneMain"));
    if (!game || !game->gamePage) throw StepFailure("the game screen is not built: start the game first");
    return *game->gamePage;
}

}  // namespace playdriver
