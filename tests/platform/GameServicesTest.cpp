/*
 * Drives LocalGameServices through a Stage and checks when its state changes and what outlives the
 * provider. Sign-in and sign-out are only requests: the state and the signals change when the
 * stage next advances, so the tests advance it before expecting either. Unlocks count only while
 * signed in and are kept in the data folder, where a second provider finds them again.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/TempDataDir.h"

#include "platform/Debug.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"

namespace fs = std::filesystem;
using platform::AchievementEntry;
using platform::DebugLog;
using platform::LocalGameServices;

namespace {

const std::vector<LocalGameServices::Achievement> kAchievements = {
    {"ach_busboy", "Busboy"},
    {"ach_safe_cracker", "Safe cracker"},
    {"ach_bardling", "Bardling"},
};

class GameServicesTest : public ::testing::Test {
protected:
    // A provider as a new run of the app would make it.
    std::unique_ptr<LocalGameServices> provider() {
        auto p = std::make_unique<LocalGameServices>(kAchievements);
        p->create();
        return p;
    }
    // The stage must advance before the check, since the request alone leaves the provider signed
    // out. A failed ASSERT here returns from this helper only, so the calling test carries on.
    void signIn(LocalGameServices& p) {
        p.signIn();
        stage.advance(0);
        ASSERT_TRUE(p.isSignedIn());
    }
    // The ids come in the order of entries(), which is that of kAchievements, not the order of
    // unlocking.
    static std::vector<std::string> unlocked(const LocalGameServices& p) {
        std::vector<std::string> ids;
        for (const AchievementEntry& e : p.entries())
            if (e.unlocked) ids.push_back(e.id);
        return ids;
    }

    testsupport::TempDataDir data{"orvenne-services"};
    // Bound to a member of data, so it has to be declared after it.
    const fs::path& dir = data.path;
    platform::Stage stage;
};

TEST_F(GameServicesTest, SignInAndSignOutArriveAsEventsOfTheirOwn) {
    auto p = provider();
    EXPECT_TRUE(p->isSupported());
    EXPECT_FALSE(p->isSignedIn());
    int signedIn = 0, failed = 0, signedOut = 0;
    p->signalOnSignedIn.add([&] { ++signedIn; });
    p->signalOnSignInFailed.add([&] { ++failed; });
    p->signalOnSignedOut.add([&] { ++signedOut; });

    // The counter is checked inside the event and again after it: the answer must wait for a later
    // advance, not just for the end of the tap.
    stage.runEvent("sign-in tap", [&] {
        p->signIn();
        EXPECT_EQ(signedIn, 0);
    });
    EXPECT_EQ(signedIn, 0);
    EXPECT_FALSE(p->isSignedIn());
    stage.advance(0);
    EXPECT_EQ(signedIn, 1);
    EXPECT_TRUE(p->isSignedIn());

    stage.runEvent("sign-out tap", [&] { p->signOut(); });
    EXPECT_EQ(signedOut, 0);
    EXPECT_TRUE(p->isSignedIn());
    stage.advance(0);
    EXPECT_EQ(signedOut, 1);
    EXPECT_FALSE(p->isSignedIn());

    // Time passing must not deliver either event a second time.
    stage.advance(1000);
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(signedOut, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(GameServicesTest, SignedInStateAndUnlocksLastAcrossRuns) {
    {
        auto p = provider();
        signIn(*p);
        p->unlockAchievement("ach_bardling");
        p->unlockAchievement("ach_busboy");
        // A repeated unlock must not add a second entry. Bardling was unlocked first, yet busboy
        // is expected first below, as in kAchievements.
        p->unlockAchievement("ach_bardling");
    }
    EXPECT_TRUE(fs::is_regular_file(dir / "achievements.json"));
    {
        auto p = provider();
        EXPECT_TRUE(p->isSignedIn());
        EXPECT_EQ(unlocked(*p), (std::vector<std::string>{"ach_busboy", "ach_bardling"}));
        p->signOut();
        stage.advance(0);
    }
    auto p = provider();
    EXPECT_FALSE(p->isSignedIn());
    EXPECT_EQ(unlocked(*p), (std::vector<std::string>{"ach_busboy", "ach_bardling"}));
    EXPECT_FALSE(DebugLog::instance().contains("store achievements"));
}

TEST_F(GameServicesTest, UnlockWhileSignedOutIsDropped) {
    auto p = provider();
    p->unlockAchievement("ach_busboy");
    // Signing in afterwards must not bring back the unlock asked for before it.
    signIn(*p);
    EXPECT_FALSE(p->isUnlocked("ach_busboy"));
    p->unlockAchievement("ach_safe_cracker");
    p->signOut();
    // Until this advance the provider still counts as signed in, so the next unlock would not test
    // the signed-out case.
    stage.advance(0);
    p->unlockAchievement("ach_bardling");

    EXPECT_EQ(unlocked(*p), std::vector<std::string>{"ach_safe_cracker"});
    // A fresh provider shows that the dropped unlocks did not reach the stored state either.
    EXPECT_EQ(unlocked(*provider()), std::vector<std::string>{"ach_safe_cracker"});
}

TEST_F(GameServicesTest, ShowAchievementsListsEveryOneWithItsState) {
    auto p = provider();
    signIn(*p);
    p->unlockAchievement("ach_safe_cracker");
    std::vector<std::vector<AchievementEntry>> shown;
    p->signalOnShowAchievements.add([&](const std::vector<AchievementEntry>& e) { shown.push_back(e); });

    p->showAchievements();

    const std::vector<AchievementEntry> expected = {
        {"ach_busboy", "Busboy", false},
        {"ach_safe_cracker", "Safe cracker", true},
        {"ach_bardling", "Bardling", false},
    };
    // No advance comes before this: the list is handed over during the call itself.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], expected);
    EXPECT_EQ(p->entries(), expected);
}

TEST_F(GameServicesTest, ASignInOnItsWayToAProviderThatIsGoneIsDropped) {
    // The temporary provider is destroyed at the end of this statement, with its sign-in still
    // pending when the stage advances.
    provider()->signIn();
    stage.advance(0);
    EXPECT_TRUE(stage.errors().empty());
    EXPECT_FALSE(provider()->isSignedIn());
}

}  // namespace
