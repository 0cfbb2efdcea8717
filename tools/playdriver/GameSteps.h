#pragma once
// The game's own steps. `start` builds the game's main class on the driver's
// stage (keep it with Driver::keep); verbs, texts, statuses, pages, saves and
// restart (Driver::restartStage) come beside it.
namespace playdriver {

class Driver;
void registerGameSteps(Driver& driver);

}  // namespace playdriver
