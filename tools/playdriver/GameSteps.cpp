#include "playdriver/GameSteps.h"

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

}  // namespace playdriver
