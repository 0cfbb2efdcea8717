/*
 * Lists what the actions panel, its buttons and the text box need from the art, as entries added
 * to the caller's ArtNeeds. Each entry names a symbol, the child clips it must contain, the frame
 * labels it must have and a number that goes with them. The labels for the carried objects come
 * from a helper that builds them out of the InventoryData ids, so art and model share the same
 * strings.
 */
#include "view/PanelAndTextBoxArtNeeds.h"

#include <string>
#include <vector>

#include "model/InventoryData.h"

namespace game {

namespace {

// "none" and every id a carried object can bear: the labels of the item
// button's `items` clip.
std::vector<std::string> selectableItemLabels() {
    using I = InventoryData;
    // A new carried id needs its line here, or the art is never asked for its picture. That
    // includes ids an object only takes on later, such as ITEMID_CHAMPAGNE_OPENED or ITEMID_CHAIN.
    return {I::ITEMID_NONE,
            I::ITEMID_CHAMPAGNE,
            I::ITEMID_CORK,
            I::ITEMID_GUM,
            I::ITEMID_SPINE,
            I::ITEMID_STRAW,
            I::ITEMID_MAGNET,
            I::ITEMID_RINGS,
            I::ITEMID_TAPE,
            I::ITEMID_SILVER_PAINT,
            I::ITEMID_MIRROR1,
            I::ITEMID_MIRROR2,
            I::ITEMID_MIRROR3,
            I::ITEMID_FEATHER,
            I::ITEMID_FROZEN_BREAD,
            I::ITEMID_CRUMBS,
            I::ITEMID_CHEESE,
            I::ITEMID_LENS,
            I::ITEMID_KEY_SPRING,
            I::ITEMID_KEY_SUMMER,
            I::ITEMID_KEY_FALL,
            I::ITEMID_KEY_WINTER,
            I::ITEMID_VIOLET,
            I::ITEMID_LEAF,
            I::ITEMID_ICICLE,
            I::ITEMID_EXTINGUISHER,
            I::ITEMID_COCKROACH,
            I::ITEMID_POKER_CHIPS,
            I::ITEMID_DOLL,
            I::ITEMID_KNIFE,
            I::ITEMID_STRAP,
            I::ITEMID_KEY_CLOCK,
            I::ITEMID_SCALE,
            I::ITEMID_MALLET,
            I::ITEMID_SPOON,
            I::ITEMID_COKE,
            I::ITEMID_BAKING_SODA,
            I::ITEMID_VINEGAR,
            I::ITEMID_PLATE,
            I::ITEMID_DEODORANT,
            I::ITEMID_SKULL,
            I::ITEMID_CHINA,
            I::ITEMID_SNAKE,
            I::ITEMID_MATCHBOX,
            I::ITEMID_PEG,
            I::ITEMID_BOOK1,
            I::ITEMID_BOOK2,
            I::ITEMID_CROSSWORDS,
            I::ITEMID_KEY_KITCHEN,
            I::ITEMID_KEY_ROOM,
            I::ITEMID_KEY_TOILET,
            I::ITEMID_KEY_CLOSET,
            I::ITEMID_KEY_BALCONY,
            I::ITEMID_HAIRPIN,
            I::ITEMID_ADAPTOR,
            I::ITEMID_KEY_SMALLSAFE,
            I::ITEMID_CHAMPAGNE_OPENED,
            I::ITEMID_CHAMPAGNE_SHOOK,
            I::ITEMID_LOADEDSTRAW,
            I::ITEMID_CHAIN,
            I::ITEMID_CHAIN_MAGNET,
            I::ITEMID_BREAD,
            I::ITEMID_LEAF_DRY,
            I::ITEMID_DOLL_NUDE,
            I::ITEMID_STRAP_FIXED,
            I::ITEMID_PLATE_SHINY,
            I::ITEMID_FLAMETHROWER};
}

}  // namespace

void declarePanelAndTextBoxArtNeeds(platform::ArtNeeds& needs) {
    // Children can be paths: "itemButton/items" is the clip inside the item button, whose own
    // labels are asked for below under ActionsPanel_Items.
    needs.require({"ActionsPanel",
                   {"lookButton", "takeButton", "useButton", "talkButton", "itemButton", "itemButton/items",
                    "bagButton", "settingsButton"},
                   {},
                   0});
    for (const char* verb : {"ActionsPanel_LookButton", "ActionsPanel_TakeButton", "ActionsPanel_UseButton",
                             "ActionsPanel_TalkButton", "ActionsPanel_ItemButton"})
        needs.require({verb, {}, {"selected", "unselected"}, 2});
    // Kept out of the loop above because the bag button shows open or closed, not selected or
    // unselected.
    needs.require({"ActionsPanel_BagButton", {}, {"opened", "closed"}, 2});
    needs.require({"ActionsPanel_SettingsButton", {}, {"unselected"}, 1});
    std::vector<std::string> labels = selectableItemLabels();
    // Counted before the list is moved from, as a moved-from vector need not keep its size. With
    // "none" the list has 67 entries, so 67 goes in beside the labels, and it follows by itself
    // when an id is added.
    const int frames = static_cast<int>(labels.size());
    needs.require({"ActionsPanel_Items", {}, std::move(labels), frames});
    needs.require({"GameTextBox", {"messageBox"}, {}, 0});
}

}  // namespace game
