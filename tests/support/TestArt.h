#pragma once
// The art the program carries, parsed once per test process: every fixture
// builds its clips from this one library, the one the game binds its own
// clips against. The game's loading may have parsed part of it already.
#include "platform/ArtLibrary.h"

namespace testsupport {

inline platform::ArtLibrary& art() {
    platform::ArtLibrary& lib = platform::ArtLibrary::shared();
    lib.loadAll();
    return lib;
}

}  // namespace testsupport
