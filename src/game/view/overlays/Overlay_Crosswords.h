#pragma once
// The crossword page the player carries: on each bathroom tile's square a
// number tells the place of that tile in the order the tiles are pressed.
#include <array>
#include <string>
#include <vector>

#include "view/overlays/BaseOverlay.h"

class Overlay_Crosswords : public BaseOverlay {
public:
    inline static const std::string SYMBOL = "Overlay_Crosswords";
    static constexpr int TILES = 7;

    explicit Overlay_Crosswords(platform::Clip* clip);

    // The crossword order split at its commas: the clip "number_" + entry i
    // shows frame i + 1. An entry that names no clip is skipped.
    void setTiles(const std::vector<std::string>& tilesNumbers);

    // number_1 to number_7.
    std::array<platform::Clip*, TILES> numbers{};
};
