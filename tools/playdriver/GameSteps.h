#pragma once
// The game's own steps. `start` builds the game's main class on the driver's
// stage (keep it with Driver::keep); verbs, texts, statuses, pages, saves and
// restart (Driver::restartStage) come beside it.
class GamePage;

namespace playdriver {

class Driver;
void registerGameSteps(Driver& driver);
// The game page of the game the driver runs; fails the step before `start`.
GamePage& gamePage(Driver& driver);

}  // namespace playdriver
