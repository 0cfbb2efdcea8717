#include "playdriver/GameSteps.h"

#include "playdriver/Driver.h"
#include "playdriver/ShellSteps.h"
#include "playdriver/WingSteps.h"

namespace playdriver {

void registerGameSteps(Driver& driver) {
    registerShellSteps(driver);
    registerWingSteps(driver);
}

}  // namespace playdriver
