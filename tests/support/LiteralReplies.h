#pragma once
// Both texts of every literal line, as they were read and approved, kept in
// tests/game/golden/literal_replies.json as [English, Spanish] pairs. A view
// that says a line checks it against the record, so a Spanish text paired
// with the wrong English one fails whichever test hears it, as a wrong
// English one does. A new or reworded line goes into the record once both
// its texts read right; the failure prints the pair to add.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace testsupport {

using LiteralPair = std::pair<std::string, std::string>;

inline const std::set<LiteralPair>& literalRepliesOnRecord() {
    static const std::set<LiteralPair> record = [] {
        std::set<LiteralPair> pairs;
        const std::string path = std::string(ORVENNE_SOURCE_DIR) + "/tests/game/golden/literal_replies.json";
        std::ifstream in(path);
        if (!in) {
            ADD_FAILURE() << "no record of the literal lines at " << path;
            return pairs;
        }
        for (const nlohmann::json& pair : nlohmann::json::parse(in))
            pairs.emplace(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
        return pairs;
    }();
    return record;
}

// The line said is one of the record, both texts together.
inline void expectLiteralOnRecord(const std::string& english, const std::string& spanish) {
    const std::set<LiteralPair>& record = literalRepliesOnRecord();
    if (record.count({english, spanish})) return;
    std::string recorded;
    for (auto it = record.lower_bound({english, ""}); it != record.end() && it->first == english; ++it)
        recorded += "\n  recorded: " + it->second;
    if (recorded.empty()) {
        ADD_FAILURE() << "a line not on record; once both texts read right, add it:\n "
                      << nlohmann::json::array({english, spanish}).dump();
    } else {
        ADD_FAILURE() << "\"" << english << "\" said in Spanish as\n  \"" << spanish << "\"" << recorded;
    }
}

}  // namespace testsupport
