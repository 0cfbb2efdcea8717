#pragma once
// The ids of the verbs and of the panel's buttons. Only the first five are
// ever the current verb; the others name buttons.
#include <string>

class ActionsData {
public:
    ActionsData() = delete;

    inline static const std::string ACTION_LOOK = "look";
    inline static const std::string ACTION_TAKE = "take";
    inline static const std::string ACTION_USE = "use";
    inline static const std::string ACTION_TALK = "talk";
    inline static const std::string ACTION_ITEM = "item";
    inline static const std::string ACTION_BAG = "bag";
    inline static const std::string ACTION_HELP = "help";
    inline static const std::string ACTION_HINTS = "hints";
    inline static const std::string ACTION_SETTINGS = "settings";
};
