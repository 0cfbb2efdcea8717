#include "playdriver/GameSteps.h"

#include "playdriver/Driver.h"
#include "playdriver/ShellSteps.h"

namespace playdriver {

void registerGameSteps(Driver& driver) { registerShellSteps(driver); }

}  // namespace playdriver
