#pragma once
// One object, arrow or carried object restored from its record. One whose
// record cannot be applied (an unknown status, say) is reset alone, with a
// debug line, and the rest of the game restores on; every such reset is
// counted, so the restore of the whole game can tell the player.
#include <exception>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Debug.h"

class RestoreResets {
public:
    static unsigned count() { return counter(); }
    // The debug line of a reset, counted.
    static void note(const std::string& line) {
        platform::debugLine(line);
        ++counter();
    }

private:
    static unsigned& counter() {
        static unsigned n = 0;
        return n;
    }
};

// A class that can keep part of a damaged record (the bag its place) resets
// through resetDamaged(record); the others through reset().
template <class Restorable>
void restoreOrReset(Restorable& what, const nlohmann::json& record, const std::string& where) {
    try {
        if (!record.is_object()) throw std::runtime_error("its record is no record");
        what.restoreSavedData(record);
    } catch (const std::exception& e) {
        RestoreResets::note("restore: " + where + " could not be restored (" + e.what() + "); it starts anew");
        if constexpr (requires { what.resetDamaged(record); })
            what.resetDamaged(record);
        else
            what.reset();
    }
}

// An object, arrow or carried object the record has no entry for.
inline void noteMissing(const std::string& where) {
    RestoreResets::note("restore: " + where + " has no entry in the record; it is left as it was");
}
