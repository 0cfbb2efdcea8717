/*
 * Pins down the shared behaviour of objects in a view: how the taken and hidden flags decide
 * visibility, what a reset undoes, and how a record is written and read back. A small subclass
 * with one key of its own logs what the base has already done when its hooks run. The fixture puts
 * one such drawer on a stage and counts the saves it asks for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "view/RoomItemBase.h"

using namespace platform;

namespace {

// An object of a view with keys of its own, noting when its hooks run.
class DrawerItem : public RoomItemBase {
public:
    using RoomItemBase::RoomItemBase;
    int coins = 0;
    std::vector<std::string> hookLog;
    // Runs after the base has written its keys. Were it called earlier, the flags would be missing
    // from the record and the log would read "null" instead of true or false.
    void getItemSaveData() override {
        hookLog.push_back("get taken=" + _saveData["taken"].dump() + " hidden=" + _saveData["hidden"].dump());
        _saveData["coins"] = coins;
    }
    // Runs after the flags are restored, so a subclass may rely on them here. A record without
    // "coins" gives 0.
    void restorItemSavedData(const nlohmann::json& record) override {
        hookLog.push_back(std::string("restore taken=") + (taken() ? "1" : "0") + " hidden=" + (hidden() ? "1" : "0"));
        coins = record.value("coins", 0);
    }
};

}  // namespace

class RoomItemBaseTest : public ::testing::Test {
protected:
    // The drawer is declared further down, but all members are built before this body runs, so it
    // can be used here.
    RoomItemBaseTest() {
        drawer->signalOnShouldSave.add([this] { ++saves; });
    }

    // The order of these members matters: the drawer uses a clip that belongs to the stage and is
    // drawn from this art, and members are destroyed in reverse order.
    testsupport::GameScreenArt art;
    Stage stage;
    const Symbol* drawerArt = art.object("Drawer", 6, {{"opened", 2}, {"fireLoop", 4}});
    std::unique_ptr<DrawerItem> drawer =
        std::make_unique<DrawerItem>(stage.root().add(std::make_unique<Clip>("itemDrawer", drawerArt)));
    int saves = 0;
};

TEST_F(RoomItemBaseTest, ShownExactlyWhenNeitherTakenNorHidden) {
    struct Case {
        bool taken, hidden, shown;
    };
    for (const Case& c :
         {Case{false, false, true}, Case{false, true, false}, Case{true, false, false}, Case{true, true, false}}) {
        drawer->taken(c.taken);
        drawer->hidden(c.hidden);
        EXPECT_EQ(drawer->visible(), c.shown) << "taken " << c.taken << " hidden " << c.hidden;
    }
    // Clearing one flag leaves the other in charge.
    drawer->taken(true);
    drawer->hidden(false);
    EXPECT_FALSE(drawer->visible());
    drawer->taken(false);
    // The flag that counts has moved from taken to hidden, so clearing taken a second time must
    // not bring the drawer back.
    drawer->hidden(true);
    drawer->taken(false);
    EXPECT_FALSE(drawer->visible());
    EXPECT_EQ(saves, 0) << "flags ask for no save";
}

TEST_F(RoomItemBaseTest, BuildingLeavesTheArtVisibilityAndAnIdOfNothing) {
    Clip* c = stage.root().add(std::make_unique<Clip>("itemHairpin", drawerArt));
    // Both flags of a new object are unset, which would mean shown. The clip staying hidden proves
    // that building does not apply the flags to it.
    c->setVisible(false);
    RoomItemBase hairpin(c);
    EXPECT_FALSE(hairpin.visible());
    EXPECT_EQ(hairpin.id(), "");
    EXPECT_EQ(hairpin.status(), "normal");
    EXPECT_EQ(hairpin.type(), ItemBase::TYPE_STANDARD);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(RoomItemBaseTest, ResetBaseShowsFrameOneStoppedWithNoSave) {
    drawer->status("fireLoop");
    drawer->taken(true);
    drawer->hidden(true);
    // Cleared so that saves asked for while preparing the state are not blamed on the reset.
    saves = 0;
    drawer->reset();
    EXPECT_EQ(drawer->status(), "normal");
    EXPECT_FALSE(drawer->taken());
    EXPECT_FALSE(drawer->hidden());
    EXPECT_TRUE(drawer->visible());
    EXPECT_EQ(drawer->clip()->currentFrame(), 1);
    EXPECT_FALSE(drawer->clip()->isPlaying());
    EXPECT_EQ(saves, 0);

    // Also when code had hidden the clip directly.
    drawer->setVisible(false);
    // The flags were already clear here, so the reset has to set the visibility outright and not
    // just react to a flag that changes.
    drawer->resetBase();
    EXPECT_TRUE(drawer->visible());
}

TEST_F(RoomItemBaseTest, TheRecordRoundTripsWithTheHooksLast) {
    drawer->status("opened");
    drawer->taken(true);
    drawer->coins = 3;
    const nlohmann::json record = drawer->getSaveData();
    // Compares the whole record, so an additional key fails as much as a missing one.
    EXPECT_EQ(record,
              (nlohmann::json{{"id", ""}, {"status", "opened"}, {"taken", true}, {"hidden", false}, {"coins", 3}}));
    EXPECT_EQ(drawer->hookLog, std::vector<std::string>{"get taken=true hidden=false"});

    DrawerItem other(stage.root().add(std::make_unique<Clip>("itemDrawerAgain", drawerArt)));
    // Starts out hidden against a record that says otherwise, to show that the restore overwrites
    // a flag that is set.
    other.hidden(true);
    int otherSaves = 0;
    other.signalOnShouldSave.add([&] { ++otherSaves; });
    other.restoreSavedData(record);
    EXPECT_EQ(other.status(), "opened");
    EXPECT_EQ(other.clip()->currentFrame(), 2);
    EXPECT_TRUE(other.taken());
    EXPECT_FALSE(other.hidden());
    EXPECT_FALSE(other.visible());
    EXPECT_EQ(other.coins, 3);
    // Checked before the last line of the test, whose getSaveData call adds another entry to this
    // log.
    EXPECT_EQ(other.hookLog, std::vector<std::string>{"restore taken=1 hidden=0"});
    EXPECT_EQ(otherSaves, 1);
    EXPECT_EQ(other.getSaveData(), record);
}

TEST_F(RoomItemBaseTest, ARecordWithoutTheFlagsClearsThem) {
    drawer->taken(true);
    drawer->hidden(true);
    drawer->restoreSavedData(nlohmann::json{{"id", ""}, {"status", "opened"}});
    EXPECT_FALSE(drawer->taken());
    EXPECT_FALSE(drawer->hidden());
    EXPECT_TRUE(drawer->visible());
    drawer->taken(true);
    drawer->restoreSavedData(nlohmann::json{{"taken", "yes"}, {"hidden", 1}});
    EXPECT_FALSE(drawer->taken()) << "a flag that is not a boolean counts as unset";
    EXPECT_FALSE(drawer->hidden());
}
