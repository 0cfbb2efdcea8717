/*
 * Gathers the page ids as shared string constants; the class is never instantiated and serves only
 * as their scope.
 */
#pragma once
// The ids of the ten pages.
#include <string>

class PagesData {
public:
    PagesData() = delete;

    // Initialised with the program's other static objects, so a static initialiser in another file
    // should not count on these strings being ready.
    inline static const std::string PAGEID_LANGUAGESELECTION = "language";
    inline static const std::string PAGEID_MENU = "menu";
    inline static const std::string PAGEID_INTRO = "intro";
    inline static const std::string PAGEID_GAME = "game";
    inline static const std::string PAGEID_OUTRO = "outro";
    inline static const std::string PAGEID_INSTRUCTIONS = "instructions";
    inline static const std::string PAGEID_CONFIG = "config";
    inline static const std::string PAGEID_CREDITS = "credits";
    inline static const std::string PAGEID_FINAL = "final";
    inline static const std::string PAGEID_CONFIRM = "confirm";
};
