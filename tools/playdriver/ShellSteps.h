#pragma once
// The steps that drive the game as a player does, page by page: start it on
// a fresh store, press its buttons by path, wait for and expect pages, see
// the links it opens, and restart it on the same store.
namespace playdriver {

class Driver;
void registerShellSteps(Driver& driver);

}  // namespace playdriver
