#pragma once
// The steps every script has: time, taps, the back key, the random source,
// dumps and expectations about clips, errors and debug lines, and showing
// an art symbol.
namespace playdriver {

class Driver;
void registerCoreSteps(Driver& driver);

}  // namespace playdriver
