#include <gtest/gtest.h>

#include "ArtNeedsDeclared.h"

// The art carried in the program has every child, label and frame the game's
// code says it needs (what tools/artcheck checks, as a test).
TEST(ArtNeedsDeclared, TheEmbeddedArtMeetsThem) {
    platform::ArtLibrary lib;
    lib.addEmbedded();
    ASSERT_NO_THROW(lib.loadAll());
    platform::ArtNeeds needs;
    game::declareAllArtNeeds(needs);
    std::string unmet;
    for (const std::string& line : needs.check(lib)) unmet += line + "\n";
    EXPECT_EQ(unmet, "");
}
