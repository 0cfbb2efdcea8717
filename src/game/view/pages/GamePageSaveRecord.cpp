// The game page's save record: building "game_data" and applying it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <set>

#include "model/ActionsData.h"
#include "model/InventoryData.h"
#include "model/RoomsData.h"
#include "platform/Debug.h"
#include "platform/LocalStore.h"
#include "view/RestoreOrReset.h"
#include "view/pages/GamePage.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Bedroom2.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Safe1.h"

namespace {

using nlohmann::json;

// The record under key when it is one, else an empty record.
const json& recordAt(const json& record, const std::string& key) {
    static const json empty = json::object();
    auto it = record.find(key);
    return it != record.end() && it->is_object() ? *it : empty;
}

std::string textAt(const json& record, const std::string& key, const std::string& fallback) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A value the restore could not use and reset: counted, so the player is told.
void report(const std::string& what) { RestoreResets::note("restoring game_data: " + what); }

// The seven tiles 1 to 7, each once, as one digit each, joined by ",".
bool isCrosswordOrder(const std::string& order) {
    if (order.size() != 13) return false;
    std::set<char> seen;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const char c = order[i];
        if (i % 2 == 1) {
            if (c != ',') return false;
        } else if (c < '1' || c > '7' || !seen.insert(c).second) {
            return false;
        }
    }
    return true;
}

}  // namespace

json GamePage::getSaveData() {
    json record = json::object();
    record[KEY_ACTION_PANEL] = {{KEY_CURRENT_ITEM, actionsPanel->currentItem()},
                                {KEY_CURRENT_ACTION, actionsPanel->currentAction()}};
    record[KEY_INVENTORY_DATA] = inventory->getSaveData();
    record[KEY_ROOMS_DATA] = roomsManager.getSaveData();
    record[KEY_CROSSWORD_NUMBERS] = crosswordsTiles;
    record[KEY_CURRENT_ROOM] = roomsManager.getCurrentRoomId();
    record[KEY_TIMER_COUNTER] = timerManager.getCurrentTimeInSeconds();
    return record;
}

std::string GamePage::saveText() {
    // The page's own fields change with every second of play: always built, they are small.
    platform::JsonText text;
    text.add(KEY_ACTION_PANEL, json{{KEY_CURRENT_ITEM, actionsPanel->currentItem()},
                                    {KEY_CURRENT_ACTION, actionsPanel->currentAction()}});
    text.addKept(KEY_INVENTORY_DATA, inventory->recordText());
    text.add(KEY_ROOMS_DATA, roomsManager.recordText());
    text.add(KEY_CROSSWORD_NUMBERS, json(crosswordsTiles));
    text.add(KEY_CURRENT_ROOM, json(roomsManager.getCurrentRoomId()));
    text.add(KEY_TIMER_COUNTER, json(timerManager.getCurrentTimeInSeconds()));
    std::string joined = text.str();
#ifndef NDEBUG
    // A change that went past the setters would leave a kept text stale.
    const std::string whole = platform::JsonText::of(getSaveData());
    if (joined != whole) {
        std::fprintf(stderr, "the kept save record differs from the one built whole:\n%s\n%s\n", joined.c_str(),
                     whole.c_str());
        std::abort();
    }
#endif
    return joined;
}

void GamePage::restoreSavedData(const json& newSavedData) {
    const unsigned resetsBefore = RestoreResets::count();
    _restoredWhole = false;
    try {
        applySavedData(newSavedData);
        _restoredWhole = RestoreResets::count() == resetsBefore;
    } catch (...) {
        // Half a saved game is no game: the page goes back to a new one, and
        // whoever asked hears why.
        resetPage();
        throw;
    }
}

std::string GamePage::restorableItem(const json& record) const {
    const std::string item = textAt(recordAt(record, KEY_ACTION_PANEL), KEY_CURRENT_ITEM, InventoryData::ITEMID_NONE);
    if (item == InventoryData::ITEMID_NONE) return item;
    // An object can be selected by its base id, or by the id the record
    // gives it now (a state id such as "champagneshook").
    const json& inventoryData = recordAt(record, KEY_INVENTORY_DATA);
    bool known = false;
    for (InventoryItemBase* object : inventory->allInventoryItems) {
        if (object->_baseId == item) known = true;
        auto entry = inventoryData.find(object->_baseId);
        if (entry != inventoryData.end() && entry->is_object() && textAt(*entry, "id", "") == item) known = true;
    }
    if (known && actionsPanel->itemButton->items()->hasLabel(item)) return item;
    report("no carried object bears the selected id \"" + item + "\"; nothing is selected");
    return InventoryData::ITEMID_NONE;
}

std::string GamePage::restorableRoom(const json& record) const {
    const std::string room = textAt(record, KEY_CURRENT_ROOM, "");
    for (BaseRoom* view : roomsManager.rooms())
        if (view->id() == room) return room;
    report("the current view \"" + room + "\" is no view; the game goes on in " + RoomsData::ROOMID_LIVING_1);
    return RoomsData::ROOMID_LIVING_1;
}

std::string GamePage::recordShapeProblem(const json& record) const {
    if (!record.is_object()) return "the game record is not a record";
    // Without the views' or the bag's records the game cannot go on: what
    // they would hold is nowhere, while the rest says it was done.
    auto views = record.find(KEY_ROOMS_DATA);
    if (views == record.end() || !views->is_object()) return "the game record has no record of the views";
    const std::vector<BaseRoom*>& rooms = roomsManager.rooms();
    if (views->size() > rooms.size()) return "the game record holds more views than the game has";
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        auto view = views->find(std::to_string(i));
        if (view == views->end()) return "the game record has no record of " + rooms[i]->id();
        const std::string problem = rooms[i]->recordShapeProblem(*view);
        if (!problem.empty()) return "the record of " + rooms[i]->id() + " " + problem;
    }
    auto bag = record.find(KEY_INVENTORY_DATA);
    if (bag == record.end() || !bag->is_object()) return "the game record has no record of the bag";
    const std::string problem = inventory->recordShapeProblem(*bag);
    if (!problem.empty()) return "the record of the bag " + problem;
    return "";
}

void GamePage::applySavedData(const json& record) {
    if (const std::string problem = recordShapeProblem(record); !problem.empty()) throw std::runtime_error(problem);

    // 1. The panel: the selected object, then the verb, each with its line.
    std::string action = textAt(recordAt(record, KEY_ACTION_PANEL), KEY_CURRENT_ACTION, ActionsData::ACTION_LOOK);
    if (action != ActionsData::ACTION_LOOK && action != ActionsData::ACTION_TAKE && action != ActionsData::ACTION_USE &&
        action != ActionsData::ACTION_TALK && action != ActionsData::ACTION_ITEM) {
        report("the verb \"" + action + "\" is none of the five; look it is");
        action = ActionsData::ACTION_LOOK;
    }
    actionsPanel->restoreSavedData({{KEY_CURRENT_ITEM, restorableItem(record)}, {KEY_CURRENT_ACTION, action}});

    // 2. and 3. The bag, then every view, each keeping what its record lacks.
    inventory->restoreSavedData(recordAt(record, KEY_INVENTORY_DATA));
    roomsManager.restoreSavedData(recordAt(record, KEY_ROOMS_DATA));

    // 4. What no record holds, set again from what the records gave.
    restoreLinks();

    // 5. The crossword order the tiles and the sheet were given.
    const std::string order = textAt(record, KEY_CROSSWORD_NUMBERS, "");
    if (isCrosswordOrder(order)) {
        crosswordsTiles = order;
        onSetCrosswordTiles();
    } else {
        report("the crossword order \"" + order + "\" is no order of the seven tiles; a new one is drawn");
        resetCrosswordTiles();
    }

    // 6. The view the player was in; the save this asks for is dropped.
    roomsManager.setCurrentRoom(restorableRoom(record));

    // 7. The play time counts on from the saved seconds.
    double seconds = 0;
    auto timer = record.find(KEY_TIMER_COUNTER);
    if (timer != record.end() && timer->is_number()) seconds = timer->get<double>();
    if (!std::isfinite(seconds) || seconds < 0 || seconds > std::numeric_limits<std::uint32_t>::max()) {
        report("the play time is no count of seconds; it starts at 0");
        seconds = 0;
    }
    timerManager.setCurrentTimeInSeconds(seconds);
}

void GamePage::restoreLinks() {
    if (!roomBalcony->itemBirdPerch->hidden()) roomLiving3->onBirdPerched();
    if (roomSafe1->isSafeOpened()) roomLiving2->setSafeOpened();
    roomBedroom1->itemSidePadlock->setVisible(roomBedroom2->itemChest->status() != ItemBase::STATUS_OPENED);
}
