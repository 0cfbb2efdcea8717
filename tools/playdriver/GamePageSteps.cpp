#include "playdriver/GamePageSteps.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "OrvenneMain.h"
#include "platform/LocalStore.h"
#include "playdriver/Driver.h"
#include "playdriver/GameSteps.h"
#include "view/BaseRoom.h"
#include "view/pages/GamePage.h"

namespace playdriver {

namespace {

void expectOverlay(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "expect-overlay OVERLAY|none");
    BaseOverlay* current = gamePage(d).overlaysManager.currentOverlay();
    const std::string now = current ? current->id() : "none";
    if (now != a.text(0)) throw StepFailure("the overlay shown is " + now);
}

void expectTime(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "expect-time SECONDS");
    const long now = gamePage(d).timerManager.getCurrentTimeInSeconds();
    if (now != a.integer(0)) throw StepFailure("the play time is " + std::to_string(now) + " s");
}

// A value of the saved game in the store, by its JSON pointer:
// expect-stored /currentRoom table, expect-stored /inventoryData/spine/got true.
void expectStored(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "expect-stored /POINTER VALUE");
    auto store = platform::LocalStore::open("pmor2sd1");
    const nlohmann::json* game = store->get("game_data");
    if (!game) throw StepFailure("the store holds no saved game");
    nlohmann::json::json_pointer pointer;
    try {
        pointer = nlohmann::json::json_pointer(a.text(0));
    } catch (const std::exception&) {
        throw StepFailure("not a JSON pointer: " + a.text(0));
    }
    if (!game->contains(pointer)) throw StepFailure("the saved game has nothing at " + a.text(0));
    const nlohmann::json& value = game->at(pointer);
    const std::string now = value.is_string() ? value.get<std::string>() : value.dump();
    if (now != a.text(1)) throw StepFailure("the saved game has " + now + " at " + a.text(0));
    d.say(a.text(0) + " = " + now);
}

// A place in the save record said by view and object where it is one:
// "/roomsData/7/items/1/status" reads "balcony/itemBirdPerch status".
std::string placeIn(GamePage& page, const std::string& path) {
    const auto parts = platform::Clip::splitPath(path.empty() ? path : path.substr(1));
    if (parts.size() < 4 || parts[0] != "roomsData" || parts[2] != "items") return path;
    const auto& rooms = page.roomsManager.rooms();
    const std::size_t room = std::stoul(parts[1]), item = std::stoul(parts[3]);
    if (room >= rooms.size() || item >= rooms[room]->_allItems.size()) return path;
    std::string place = rooms[room]->id() + "/" + rooms[room]->_allItems[item]->clip()->name();
    for (std::size_t i = 4; i < parts.size(); ++i) place += " " + parts[i];
    return place;
}

// The game as it stands, recorded the way a save records it, is the game the
// store holds: before a restart nothing is left unsaved, after a resume
// nothing was lost. The play time runs on and is left out; so are the
// objects named (VIEW/OBJECT) whose restore settles them on purpose, and the
// parts of the record named by their key (actionPanel).
void expectAsStored(Driver& d, const StepArgs& a) {
    auto store = platform::LocalStore::open("pmor2sd1");
    const nlohmann::json* stored = store->get("game_data");
    if (!stored) throw StepFailure("the store holds no saved game");
    GamePage& page = gamePage(d);
    nlohmann::json now = page.getSaveData();
    nlohmann::json then = *stored;
    now.erase("timerCounter");
    then.erase("timerCounter");
    std::string what;
    int differences = 0;
    for (const auto& op : nlohmann::json::diff(then, now)) {
        const std::string path = op.value("path", "");
        const std::string place = placeIn(page, path);
        const std::string object = place.substr(0, place.find(' '));
        const std::string key = platform::Clip::splitPath(path).empty() ? "" : platform::Clip::splitPath(path)[0];
        const auto& left = a.words();
        if (std::find(left.begin(), left.end(), object) != left.end() ||
            std::find(left.begin(), left.end(), key) != left.end())
            continue;
        ++differences;
        what += "\n  " + op.value("op", "") + " " + place;
        if (op.contains("value")) what += ": now " + op["value"].dump();
        const auto pointer = nlohmann::json::json_pointer(path);
        if (then.contains(pointer)) what += ", stored " + then.at(pointer).dump();
    }
    if (differences) throw StepFailure(std::to_string(differences) + " difference(s) from the stored game:" + what);
}

// The game as it is now, written as a store file the real executable resumes
// (the window benchmark starts from it).
void writeSave(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "write-save FILE");
    std::ofstream out(a.text(0));
    out << nlohmann::json{{"cfg_lan", "english"}, {"game_data", gamePage(d).getSaveData()}}.dump();
    if (!out) throw StepFailure("cannot write " + a.text(0));
    d.say("saved game written to " + a.text(0));
}

}  // namespace

void registerGamePageSteps(Driver& d) {
    d.registerStep("expect-overlay", expectOverlay);
    d.registerStep("expect-time", expectTime);
    d.registerStep("expect-stored", expectStored);
    d.registerStep("expect-as-stored", expectAsStored);
    d.registerStep("write-save", writeSave);
}

}  // namespace playdriver
