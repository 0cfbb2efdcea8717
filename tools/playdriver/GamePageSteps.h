#pragma once
// Steps about the game page as a whole: the overlay shown, the play time,
// and what the store holds of the saved game.
namespace playdriver {

class Driver;
void registerGamePageSteps(Driver& driver);

}  // namespace playdriver
