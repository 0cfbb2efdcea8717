/*
 * Writes the order of the bathroom tiles onto the crossword page by choosing a frame for each
 * numbered clip. The constructor collects the clips and checks their frames; setTiles() then looks
 * them up by name.
 */
#include "view/overlays/Overlay_Crosswords.h"

#include "model/OverlaysData.h"
#include "platform/ArtNeeds.h"
#include "platform/Debug.h"

Overlay_Crosswords::Overlay_Crosswords(platform::Clip* clip) : BaseOverlay(clip, OverlaysData::OVERLAYID_CROSSWORDS) {
    for (int k = 1; k <= TILES; ++k) {
        numbers[k - 1] = clip->child("number_" + std::to_string(k));
        // A frame for each place in the order.
        platform::ArtNeeds::needLabels(*numbers[k - 1], {}, TILES);
    }
}

void Overlay_Crosswords::setTiles(const std::vector<std::string>& tilesNumbers) {
    for (std::size_t i = 0; i < tilesNumbers.size(); ++i) {
        platform::Clip* number = clip()->findChild("number_" + tilesNumbers[i]);
        if (!number) {
            // Only a damaged save could name another tile.
            platform::debugLine("crossword: no tile '" + tilesNumbers[i] + "'; skipped");
            continue;
        }
        // The entries {"3", "1"} put number_3 on frame 1 and number_1 on frame 2. A tile named
        // twice keeps its later place, and one not named keeps the frame it had.
        number->gotoAndStop(static_cast<int>(i) + 1);
    }
}
