#include "ArtNeedsDeclared.h"

#include "ShellArtNeeds.h"
#include "view/InventoryArtNeeds.h"
#include "view/PanelAndTextBoxArtNeeds.h"
#include "view/overlays/OverlaysArtNeeds.h"
#include "view/pages/GamePageArtNeeds.h"
#include "view/pages/LinksArtNeeds.h"
#include "view/rooms/RoomsArtNeeds.h"

namespace game {

// Each view adds here the symbols it builds from, with the children it binds
// and the labels it goes to, e.g.
//   needs.require({"Item_Door", {"itemKnob", "itemKnob/itemShine"}, {"opened"}, 0});
void declareAllArtNeeds(platform::ArtNeeds& needs) {
    declarePanelAndTextBoxArtNeeds(needs);
    declareOverlaysArtNeeds(needs);
    declareGamePageArtNeeds(needs);
    declareLinksArtNeeds(needs);
    declareInventoryArtNeeds(needs);
    declareShellArtNeeds(needs);
    declareRoomsArtNeeds(needs);
}

}  // namespace game
