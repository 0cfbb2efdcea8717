#include "playdriver/GamePageSteps.h"

#include <string>

#include <nlohmann/json.hpp>

#include "OrvenneMain.h"
#include "platform/LocalStore.h"
#include "playdriver/Driver.h"
#include "playdriver/GameSteps.h"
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

}  // namespace

void registerGamePageSteps(Driver& d) {
    d.registerStep("expect-overlay", expectOverlay);
    d.registerStep("expect-time", expectTime);
    d.registerStep("expect-stored", expectStored);
}

}  // namespace playdriver
