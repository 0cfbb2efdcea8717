/*
 * Checks how the contact sheet tool lists the pages of an art library, builds a clip for each and
 * puts it in the pose of a given step and language. The art is a small JSON text parsed into a
 * library, so every expected frame can be read off its labels and stops. Each test builds a clip
 * for a subject, poses it and then looks at three things: the returned number of steps, the names
 * reported as shown and the frames the children stand on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Poses.h"
#include "platform/Stage.h"

namespace {

// A page with a door of three states, a lamp of two and a caption drawn once
// per language; a story of two pictures per language over a backdrop with
// captions in both; and a game page with two views and the panel that stays.
const char* kArt = R"({"symbols": {
    "Door": {"labels": {"closed": 1, "opened": 2, "locked": 3}, "keyframes": [
        {"shapes": [{"rect": [0, 0, 10, 10], "fill": "#fff"}]}, {"shapes": []}, {"shapes": []}]},
    "Lamp": {"labels": {"off": 1, "on": 2}, "keyframes": [{"shapes": []}, {"shapes": []}]},
    "Plain": {"shapes": [{"rect": [0, 0, 5, 5], "fill": "#000"}]},
    "Hint": {"labels": {"english": 1, "spanish": 2}, "keyframes": [{"shapes": []}, {"shapes": []}]},
    "Caption": {"stops": [1, 2], "keyframes": [{"shapes": [{"text": "Skip", "w": 40}]},
                                               {"shapes": [{"text": "Saltar", "w": 40}]}]},
    "MenuPage": {"children": [{"name": "itemDoor", "symbol": "Door"}, {"name": "itemLamp", "symbol": "Lamp"},
                              {"name": "logo", "symbol": "Plain"}, {"name": "caption", "symbol": "Caption"},
                              {"name": "hint", "symbol": "Hint"}]},
    "Backdrop": {"shapes": [{"text": {"en": "Bedroom", "es": "Dormitorio"}, "w": 80}]},
    "StoryPage": {"stops": [1, 2, 3, 4], "keyframes": [{"shapes": [{"text": "Night", "w": 40}],
                                                        "children": [{"name": "back", "symbol": "Backdrop"}]},
        {"shapes": [{"text": "Dawn", "w": 40}]}, {"shapes": [{"text": "Noche", "w": 40}]},
        {"shapes": [{"text": "Alba", "w": 40}]}]},
    "Room_A": {"children": [{"name": "itemDoor", "symbol": "Door"}]},
    "Room_B": {"children": [{"name": "itemLamp", "symbol": "Lamp"}]},
    "GamePage": {"children": [{"name": "roomA", "symbol": "Room_A"}, {"name": "roomB", "symbol": "Room_B"},
                              {"name": "actionsPanel", "symbol": "Plain"}]}
}})";

// Each test parses the art into a library of its own, so nothing posed in one test carries over to
// the next.
class ContactSheetPoses : public ::testing::Test {
protected:
    void SetUp() override { lib.parseFile("page.json", kArt); }
    platform::Stage stage;
    platform::ArtLibrary lib;
};

TEST_F(ContactSheetPoses, PagesAndEachLayerOfTheGamePage) {
    std::vector<std::string> titles;
    for (const contactsheet::Subject& s : contactsheet::subjectsOf(lib)) titles.push_back(s.title());
    // The game page yields one title per view and none for its panel, while the other pages yield
    // one each. Symbols that are only parts, such as Door or Room_A, are not listed.
    EXPECT_EQ(titles, (std::vector<std::string>{"GamePage/roomA", "GamePage/roomB", "MenuPage", "StoryPage"}));

    // Building one view hides the other but leaves the panel, which belongs to no view, on show.
    auto game = contactsheet::build(lib, {"GamePage", "roomB"});
    EXPECT_FALSE(game->child("roomA")->visible());
    EXPECT_TRUE(game->child("roomB")->visible());
    EXPECT_TRUE(game->child("actionsPanel")->visible());
}

TEST_F(ContactSheetPoses, EachStepPutsEveryClipInItsNextStateUntilItsLast) {
    const contactsheet::Subject page{"MenuPage", ""};
    auto clip = contactsheet::build(lib, page);
    struct Step {
        int door, lamp;
        std::vector<std::string> shown;
    };
    // The door has three states and the lamp two, so the page takes three steps. At step 2 the
    // lamp rests on its last frame, 2, and is no longer named, because it shows nothing new. The
    // hint has labels too, but they are languages and so are never reported as states.
    const Step steps[] = {
        {1, 1, {"itemDoor: closed", "itemLamp: off"}},
        {2, 2, {"itemDoor: opened", "itemLamp: on"}},
        {3, 2, {"itemDoor: locked"}},
    };
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // A fresh list for each step, while the clip itself is kept and posed again from where the
        // last step left it.
        std::vector<std::string> shown;
        EXPECT_EQ(contactsheet::pose(lib, *clip, page, 1, step, shown), 3);
        EXPECT_EQ(clip->child("itemDoor")->currentFrame(), steps[step].door);
        EXPECT_EQ(clip->child("itemLamp")->currentFrame(), steps[step].lamp);
        EXPECT_EQ(shown, steps[step].shown);
    }
}

TEST_F(ContactSheetPoses, AGamePageLayerPosesOnlyItsOwnClips) {
    const contactsheet::Subject view{"GamePage", "roomB"};
    auto clip = contactsheet::build(lib, view);
    std::vector<std::string> shown;
    // Two steps, from the lamp alone: the door's three states lie in the other view and do not
    // count.
    EXPECT_EQ(contactsheet::pose(lib, *clip, view, 1, 1, shown), 2);
    // In a view the clip is named with its path below the page; on the menu page its own name is
    // enough.
    EXPECT_EQ(shown, (std::vector<std::string>{"roomB/itemLamp: on"}));
    // Step 1 would have moved the door to frame 2 if the pose reached into the hidden view.
    EXPECT_EQ(clip->findPath("roomA/itemDoor")->currentFrame(), 1);
}

// A key placed hidden in a drawer shows in the shot of the open drawer, as
// the code shows it and the art checker reads it, and in no other.
TEST(ContactSheetHidden, AKeyShowsInItsOpenDrawer) {
    platform::ArtLibrary lib;
    // The key starts hidden and is placed at (50, 8), within the drawer's 140 by 44 rectangle.
    // That placing is what ties it to the drawer: neither symbol names the other.
    lib.parseFile("page.json", R"({"symbols": {
        "Drawer": {"labels": {"closed": 1, "opened": 2}, "stops": [1, 2], "keyframes": [
            {"shapes": [{"rect": [0, 0, 140, 44], "fill": "#850"}]},
            {"shapes": [{"rect": [0, 0, 140, 44], "fill": "#222"}]}]},
        "Key": {"shapes": [{"ellipse": [0, 0, 12, 12], "fill": "#fc0"}]},
        "Room_A": {"children": [{"name": "itemDrawer", "symbol": "Drawer"},
                                {"name": "itemKey", "symbol": "Key", "x": 50, "y": 8, "visible": false}]},
        "GamePage": {"children": [{"name": "roomA", "symbol": "Room_A"}]}}})");
    const contactsheet::Subject view{"GamePage", "roomA"};
    for (int step : {0, 1}) {
        // Built anew for each step, so a key made visible by one pose cannot be left over in
        // another.
        auto clip = contactsheet::build(lib, view);
        std::vector<std::string> shown;
        contactsheet::pose(lib, *clip, view, 1, step, shown);
        EXPECT_EQ(clip->findPath("roomA/itemKey")->visible(), step == 1) << "step " << step;
    }
}

TEST_F(ContactSheetPoses, AClipDrawnPerLanguageShowsThatLanguagesFramesOnly) {
    const contactsheet::Subject menu{"MenuPage", ""}, story{"StoryPage", ""};
    auto menuClip = contactsheet::build(lib, menu);
    auto storyClip = contactsheet::build(lib, story);
    struct Case {
        int language, step, caption, picture;
    };
    // The story's four frames are two per language, so language 2 at step 1 is frame 2 + 1 + 1 =
    // 4. The caption has one frame per language, so it stays on frame 2 for language 2 at both
    // steps.
    for (const Case c : {Case{1, 0, 1, 1}, Case{1, 1, 1, 2}, Case{2, 0, 2, 3}, Case{2, 1, 2, 4}}) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", step " << c.step);
        std::vector<std::string> shown;
        contactsheet::pose(lib, *menuClip, menu, c.language, c.step, shown);
        EXPECT_EQ(menuClip->child("caption")->currentFrame(), c.caption);
        // The hint finds its frame by language labels and the caption has only stops, yet both
        // must land on the same number.
        EXPECT_EQ(menuClip->child("hint")->currentFrame(), c.caption);
        // The count is of one language's pictures, 2, not of the page's four frames.
        EXPECT_EQ(contactsheet::pose(lib, *storyClip, story, c.language, c.step, shown), 2);
        EXPECT_EQ(storyClip->currentFrame(), c.picture);
    }
}

}  // namespace
