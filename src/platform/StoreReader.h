#pragma once
// Reads a store's text into a tree in one pass, in time linear in its size:
// a record nested deeper than the store allows, or one that names a key twice
// (where the later value would silently win), is refused before any of it is
// trusted.
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

struct StoreText {
    enum class Problem { None, Invalid, TooDeep, DuplicateKey };
    nlohmann::json value;
    Problem problem = Problem::None;
    // The key given twice.
    std::string key;

    static StoreText parse(const std::string& text, int maxDepth);
};

}  // namespace platform
