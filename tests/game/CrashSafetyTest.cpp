// The app killed at any moment of play leaves a store that the next start
// restores cleanly: a child process plays taps on the game screen, saving
// after each, and is killed after some of them, at once or a moment later.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/LocalStore.h"
#include "support/RestoredRecord.h"
#include "support/ShellHarness.h"
#include "view/pages/GamePage.h"
#include "view/rooms/Room_Living2.h"

namespace fs = std::filesystem;
using testsupport::ShellHarness;

namespace {

// The child: plays on the store in `dir`, one byte down `progress` after
// each tap, until it is killed.
[[noreturn]] void play(const fs::path& dir, int progress) {
    ShellHarness h;
    std::error_code ec;
    fs::remove_all(h.dataDir, ec);  // never cleaned up otherwise: the child is killed
    ::setenv("ORVENNE_DATA_DIR", dir.c_str(), 1);
    h.start();
    auto step = [&](const std::string& path) {
        if (!h.tap(path)) _exit(3);
        h.wait(120);
        if (::write(progress, "t", 1) != 1) _exit(4);
    };
    if (h.currentPage() == "language") {
        h.playNewGameInEnglish();
    } else {
        h.tap("menu/resumeGameButton");
        h.settle();
    }
    GamePage& page = *h.game->gamePage;
    const char* handed[] = {"champagne", "plate", "rings", "lens", "cork", "spoon"};
    for (int round = 0;; ++round) {
        if (page.roomsManager.getCurrentRoomId() != "living_2") {
            step("game/" + std::string(page.roomsManager.currentRoom()->clip()->name()) + "/moverLiving2");
            h.wait(400);
        }
        step("game/actionsPanel/useButton");
        step("game/roomLiving2/itemDrawerTop");
        h.stage->runEvent("hand over",
                          [&] { page.roomLiving2->itemDrawerTop->signalOnPickUpItem.dispatch(handed[round % 6]); });
        step("game/actionsPanel/bagButton");
        step("game/actionsPanel/bagButton");
        step("game/roomLiving2/moverLiving1");
        h.wait(400);
    }
}

}  // namespace

TEST(CrashSafetyTest, AKillAfterAnyTapLeavesAStoreThatRestoresCleanly) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("orvenne-crash-" + std::to_string(rd()));
    fs::create_directories(dir);
    std::mt19937 rng(20261226);

    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            play(dir, fds[1]);
        }
        ::close(fds[1]);
        const int taps = 1 + static_cast<int>(rng() % 9);
        char byte;
        for (int i = 0; i < taps; ++i) ASSERT_EQ(::read(fds[0], &byte, 1), 1) << "the player stopped early";
        // Now, or somewhere inside the next tap and its save.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player ended by itself, status " << status;

        // The next start reads a whole store and resumes from it.
        ShellHarness h;
        ::setenv("ORVENNE_DATA_DIR", dir.c_str(), 1);
        nlohmann::json stored;
        {
            auto store = platform::LocalStore::open("pmor2sd1");
            ASSERT_TRUE(store->has("game_data"));
            stored = *store->get("game_data");
        }
        h.start();
        EXPECT_EQ(h.currentPage(), "menu");
        EXPECT_FALSE(h.logged("could not be restored"));
        EXPECT_FALSE(h.logged("set aside"));
        EXPECT_TRUE(h.stage->errors().empty());
        EXPECT_EQ(h.game->gamePage->getSaveData(), testsupport::restoredRecord(stored));
    }
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
