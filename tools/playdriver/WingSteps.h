#pragma once
// Steps that play inside the game screen: verbs, taps on a view's objects
// and arrows, the bag (with test-only steps that hand over what other wings
// would give), and what to expect of objects, the bag, the text box, the
// view and the achievements asked for.
namespace playdriver {

class Driver;
void registerWingSteps(Driver& driver);

}  // namespace playdriver
