#pragma once
// One object, arrow or carried object restored from its record. One whose
// record cannot be applied (an unknown status, say) is reset alone, with a
// debug line, and the rest of the game restores on.
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Debug.h"

template <class Restorable>
void restoreOrReset(Restorable& what, const nlohmann::json& record, const std::string& where) {
    try {
        what.restoreSavedData(record);
    } catch (const std::exception& e) {
        platform::debugLine("restore: " + where + " could not be restored (" + e.what() + "); it starts anew");
        what.reset();
    }
}
