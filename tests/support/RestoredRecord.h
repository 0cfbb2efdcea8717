#pragma once
// What a restore makes of a saved game: the record as it was written, but for
// the balcony's perching bird, which a restore always leaves waiting hidden in
// its flight loop ("flying"), whatever status a new game left it in.
#include <nlohmann/json.hpp>

namespace testsupport {

inline nlohmann::json restoredRecord(nlohmann::json game) {
    nlohmann::json& bird = game["roomsData"]["7"]["items"]["1"];
    if (bird.value("hidden", false)) bird["status"] = "flying";
    return game;
}

}  // namespace testsupport
