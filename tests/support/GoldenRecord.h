#pragma once
// The saved game the golden test keeps: a whole record as the game writes it,
// for tests that need a store the game would resume.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

inline nlohmann::json goldenRecord() {
    std::ifstream in(std::string(ORVENNE_SOURCE_DIR) + "/tests/game/golden/game_data.json");
    return nlohmann::json::parse(in);
}

// The golden record with the given top-level fields replaced.
inline nlohmann::json goldenRecordWith(const nlohmann::json& fields) {
    nlohmann::json record = goldenRecord();
    for (const auto& [key, value] : fields.items()) record[key] = value;
    return record;
}

}  // namespace testsupport
