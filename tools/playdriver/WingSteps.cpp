#include "playdriver/WingSteps.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "OrvenneMain.h"
#include "model/ActionsData.h"
#include "platform/Stage.h"
#include "playdriver/Driver.h"
#include "playdriver/GameSteps.h"
#include "view/BaseRoom.h"
#include "view/pages/GamePage.h"

namespace playdriver {

namespace {

BaseRoom& view(Driver& d, const std::string& roomId) {
    for (BaseRoom* room : gamePage(d).roomsManager.rooms())
        if (room->id() == roomId) return *room;
    throw StepFailure("no view " + roomId);
}

RoomItemBase& object(Driver& d, const std::string& roomId, const std::string& field) {
    for (RoomItemBase* item : view(d, roomId)._allItems)
        if (item->clip()->name() == field) return *item;
    throw StepFailure("no object " + field + " in " + roomId);
}

bool yes(const StepArgs& a, std::size_t i) { return a.boolean(i); }

// Taps the clip where a player could reach it.
void tapReachable(Driver& d, platform::Clip& clip, const std::string& what) {
    platform::Point p;
    if (!d.stage().findTapPoint(&clip, p))
        throw StepFailure("cannot tap " + what + ": nothing of it can be reached", Driver::pathOf(clip));
    d.say("tap " + what + " at (" + Driver::formatNumber(p.x) + ", " + Driver::formatNumber(p.y) + ")");
    d.stage().tapAt(p.x, p.y);
}

// A verb the player chooses on the panel; a carried object is chosen in the bag.
ActionButtonBase* verbButton(GamePage& page, const std::string& verb) {
    ActionButtonBase* button = verb == ActionsData::ACTION_ITEM ? nullptr : page.actionsPanel->buttonOf(verb);
    if (!button) throw StepFailure("no verb " + verb + ": look, take, use or talk");
    return button;
}

void chooseVerb(Driver& d, const std::string& verb) {
    GamePage& page = gamePage(d);
    tapReachable(d, *verbButton(page, verb)->clip(), verb + " button");
    if (page.actionsPanel->currentAction() != verb)
        throw StepFailure("the verb is " + page.actionsPanel->currentAction() + " after tapping " + verb);
}

void verb(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "verb look|take|use|talk");
    chooseVerb(d, a.text(0));
}

void tapInView(Driver& d, const std::string& roomId, const std::string& name) {
    GamePage& page = gamePage(d);
    if (!page.roomsManager.isCurrentRoomThis(roomId))
        throw StepFailure("the view on screen is " + page.roomsManager.getCurrentRoomId() + ", not " + roomId);
    platform::Clip* clip = view(d, roomId).clip()->findChild(name);
    if (!clip) throw StepFailure("no " + name + " in " + roomId);
    tapReachable(d, *clip, roomId + "/" + name);
}

void tapObject(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "tap-object VIEW NAME");
    tapInView(d, a.text(0), a.text(1));
}

// The tile under each place of the crossword order, as the player last read
// it off the sheet; empty until the sheet was read.
struct TilesRead {
    std::vector<int> tiles;
};

// Reads the crossword sheet on screen as the player reads it: the number the
// sheet shows over a tile's column is that tile's place in the order.
void readCrosswordSheet(Driver& d, const StepArgs& a) {
    a.expectCount(0, 0, "read-crossword-sheet");
    GamePage& page = gamePage(d);
    BaseOverlay* shown = page.overlaysManager.currentOverlay();
    if (shown != page.overlayCrossword.get() || !page.overlayCrossword->clip()->visible())
        throw StepFailure("the crossword sheet is not on screen: look at the crossword page in the bag");
    const auto& numbers = page.overlayCrossword->numbers;
    std::vector<int> tiles;
    std::string order;
    for (int place = 1; place <= static_cast<int>(numbers.size()); ++place) {
        auto it = std::find_if(numbers.begin(), numbers.end(),
                               [place](const platform::Clip* n) { return n && n->currentFrame() == place; });
        if (it == numbers.end()) throw StepFailure("the crossword sheet shows no number " + std::to_string(place));
        tiles.push_back(static_cast<int>(it - numbers.begin()) + 1);
        order += (order.empty() ? "" : ",") + std::to_string(tiles.back());
    }
    d.state<TilesRead>().tiles = tiles;
    d.say("the sheet orders the tiles " + order);
}

// Taps the view's tiles ("itemTile1" to "itemTile7") in the order last read
// off the crossword sheet.
void tapTilesInCrosswordOrder(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "tap-tiles-in-crossword-order VIEW");
    const std::vector<int>& tiles = d.state<TilesRead>().tiles;
    if (tiles.empty()) throw StepFailure("the crossword sheet has not been read: use read-crossword-sheet");
    for (int tile : tiles) tapInView(d, a.text(0), "itemTile" + std::to_string(tile));
}

void setBag(Driver& d, bool open) {
    GamePage& page = gamePage(d);
    if (page.actionsPanel->inventoryOpened() != open)
        tapReachable(d, *page.actionsPanel->bagButton->clip(), "bag button");
}

// In the bag, as the player picks a carried object: take it there.
void selectCarried(Driver& d, const std::string& itemId) {
    GamePage& page = gamePage(d);
    const bool wasOpen = page.actionsPanel->inventoryOpened();
    chooseVerb(d, ActionsData::ACTION_TAKE);
    setBag(d, true);
    tapReachable(d, *page.inventory->getItemByItemId(itemId).clip(), "carried " + itemId);
    if (page.actionsPanel->currentItem() != itemId)
        throw StepFailure("the selected object is " + page.actionsPanel->currentItem() + ", not " + itemId);
    setBag(d, wasOpen);
}

void select(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "select ITEM");
    selectCarried(d, a.text(0));
}

void combine(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "combine ITEM ON_ITEM");
    GamePage& page = gamePage(d);
    const bool wasOpen = page.actionsPanel->inventoryOpened();
    selectCarried(d, a.text(0));
    setBag(d, true);
    tapReachable(d, *page.inventory->getItemByItemId(a.text(1)).clip(), "carried " + a.text(1));
    setBag(d, wasOpen);
}

// Test only: what another wing would have given, straight into the bag.
void bagGive(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "bag-give ITEM");
    gamePage(d).inventory->onItemPickedUp(a.text(0));
    d.say("the bag gets " + a.text(0));
}

// Test only: a carried object changed as another wing would change it.
void bagChange(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "bag-change ITEM STATE");
    const std::string id = gamePage(d).inventory->itemChangeState(a.text(0), a.text(1));
    d.say(a.text(0) + " is now " + id);
}

// Test only: an object of a view put in a state, as a puzzle of another
// wing would leave it.
void setStatus(Driver& d, const StepArgs& a) {
    a.expectCount(3, 3, "set-status VIEW NAME STATUS");
    object(d, a.text(0), a.text(1)).status(a.text(2));
    d.say(a.text(0) + "/" + a.text(1) + " is now " + a.text(2));
}

// Test only: an object shown or hidden, as the light path or another wing
// would show or hide it.
void setShown(Driver& d, const StepArgs& a) {
    a.expectCount(3, 3, "set-shown VIEW NAME yes|no");
    object(d, a.text(0), a.text(1)).hidden(!yes(a, 2));
    d.say(a.text(0) + "/" + a.text(1) + (yes(a, 2) ? " is shown" : " is hidden"));
}

// Test only: one key of an object's saved record, as a puzzle of another wing
// would leave it ("set-saved balcony itemSatelliteDish painted true"); the
// value is read as JSON, else taken as a text.
void setSaved(Driver& d, const StepArgs& a) {
    a.expectCount(4, 4, "set-saved VIEW NAME KEY VALUE");
    RoomItemBase& item = object(d, a.text(0), a.text(1));
    nlohmann::json record = item.getSaveData();
    nlohmann::json value = nlohmann::json::parse(a.text(3), nullptr, false);
    record[a.text(2)] = value.is_discarded() ? nlohmann::json(a.text(3)) : value;
    item.restoreSavedData(record);
    d.say(a.text(0) + "/" + a.text(1) + " has " + a.text(2) + " " + a.text(3));
}

void expectStatus(Driver& d, const StepArgs& a) {
    a.expectCount(3, 3, "expect-status VIEW NAME STATUS");
    const std::string& now = object(d, a.text(0), a.text(1)).status();
    if (now != a.text(2)) throw StepFailure(a.text(1) + " is " + now);
}

void expectShown(Driver& d, const StepArgs& a) {
    a.expectCount(3, 3, "expect-shown VIEW NAME yes|no");
    const bool shown = object(d, a.text(0), a.text(1)).visible();
    if (shown != yes(a, 2)) throw StepFailure(a.text(1) + (shown ? " is shown" : " is not shown"));
}

void expectCarried(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "expect-carried ITEM yes|no");
    InventoryItemBase& item = gamePage(d).inventory->getItemByItemId(a.text(0));
    const bool carried = item.got() && !item.used();
    if (carried != yes(a, 1)) throw StepFailure(a.text(0) + (carried ? " is in the bag" : " is not in the bag"));
}

void expectSelected(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "expect-selected ITEM|none");
    const std::string& now = gamePage(d).actionsPanel->currentItem();
    if (now != a.text(0)) throw StepFailure("the selected object is " + now);
}

void expectMessage(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "expect-message FRAGMENT");
    const std::string& text = gamePage(d).gameTextBox->text();
    if (text.find(a.text(0)) == std::string::npos) throw StepFailure("the text box reads \"" + text + "\"");
}

void expectView(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "expect-view VIEW");
    const std::string& now = gamePage(d).roomsManager.getCurrentRoomId();
    if (now != a.text(0)) throw StepFailure("the view on screen is " + now);
}

// How many times the game asked for the achievement so far.
void expectUnlocks(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "expect-unlocks ACHIEVEMENT_ID COUNT");
    const std::string line = "unlock achievement " + a.text(0);
    const long count = std::count_if(d.debugLines().begin(), d.debugLines().end(),
                                     [&](const std::string& l) { return l.find(line) != std::string::npos; });
    if (count != a.integer(1)) throw StepFailure(a.text(0) + " was asked for " + std::to_string(count) + " times");
}

// The requests counted so far are forgotten: a second game counts its own.
void forgetRequests(Driver& d, const StepArgs& a) {
    a.expectCount(0, 0, "forget-requests");
    d.forgetDebugLines("unlock achievement ");
}

// Every arrow of every view active and shown, as a game near its end has them.
void enableArrows(Driver& d, const StepArgs& a) {
    a.expectCount(0, 0, "enable-arrows");
    for (BaseRoom* room : gamePage(d).roomsManager.rooms())
        for (BaseRoomMover* mover : room->_allMovers) mover->enable();
    d.say("every arrow is active");
}

}  // namespace

void registerWingSteps(Driver& d) {
    d.registerStep("verb", verb);
    d.registerStep("tap-object", tapObject);
    d.registerStep("read-crossword-sheet", readCrosswordSheet);
    d.registerStep("tap-tiles-in-crossword-order", tapTilesInCrosswordOrder);
    d.registerStep("select", select);
    d.registerStep("combine", combine);
    d.registerStep("bag-give", bagGive);
    d.registerStep("bag-change", bagChange);
    d.registerStep("set-status", setStatus);
    d.registerStep("set-shown", setShown);
    d.registerStep("set-saved", setSaved);
    d.registerStep("enable-arrows", enableArrows);
    d.registerStep("expect-status", expectStatus);
    d.registerStep("expect-shown", expectShown);
    d.registerStep("expect-carried", expectCarried);
    d.registerStep("expect-selected", expectSelected);
    d.registerStep("expect-message", expectMessage);
    d.registerStep("expect-view", expectView);
    d.registerStep("expect-unlocks", expectUnlocks);
    d.registerStep("forget-requests", forgetRequests);
}

}  // namespace playdriver
