#include "platform/DataDirLock.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempDataDir.h"

namespace {

// A second game on the same folder is refused while the first runs, and may
// start once the first has gone; another folder is another game.
TEST(DataDirLock, OneGameAtATimePerFolder) {
    testsupport::TempDataDir a{"orvenne-lock-a"};
    testsupport::TempDataDir b{"orvenne-lock-b"};
    std::string why;
    auto first = platform::DataDirLock::acquire(a.path, why);
    ASSERT_NE(first, nullptr) << why;
    EXPECT_EQ(platform::DataDirLock::acquire(a.path, why), nullptr);
    EXPECT_NE(why.find("another game is running on"), std::string::npos) << why;
    EXPECT_NE(platform::DataDirLock::acquire(b.path, why), nullptr);
    first.reset();
    EXPECT_NE(platform::DataDirLock::acquire(a.path, why), nullptr) << why;
}

}  // namespace
