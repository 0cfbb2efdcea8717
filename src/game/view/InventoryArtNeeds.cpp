#include "view/InventoryArtNeeds.h"

#include <string>
#include <vector>

#include "view/Inventory.h"

namespace game {

namespace {

// The panel's children, in place order.
const std::vector<std::string>& placeNames() {
    static const std::vector<std::string> names = {
        "item_champagne_graph",    "item_deodorant_graph",    "item_straw_graph",     "item_rings_graph",
        "item_violet_graph",       "item_doll_graph",         "item_bread_graph",     "item_plate_graph",
        "item_leaf_graph",         "item_strap_graph",        "item_cork_graph",      "item_tape_graph",
        "item_mirror1_graph",      "item_mirror2_graph",      "item_mirror3_graph",   "item_matchbox_graph",
        "item_gum_graph",          "item_mallet_graph",       "item_cockroach_graph", "item_peg_graph",
        "item_bakingsoda_graph",   "item_feather_graph",      "item_cheese_graph",    "item_scale_graph",
        "item_pokerchips_graph",   "item_crosswords_graph",   "item_knife_graph",     "item_china_graph",
        "item_spine_graph",        "item_book2_graph",        "item_coke_graph",      "item_lens_graph",
        "item_skull_graph",        "item_extinguisher_graph", "item_snake_graph",     "item_magnet_graph",
        "item_smallsafekey_graph", "item_fallkey_graph",      "item_summerkey_graph", "item_springkey_graph",
        "item_winterkey_graph",    "item_vinegar_graph",      "item_roomkey_graph",   "item_silverpaint_graph",
        "item_toiletkey_graph",    "item_balconykey_graph",   "item_crumbs_graph",    "item_kitchenkey_graph",
        "item_clockkey_graph",     "item_book1_graph",        "item_closetkey_graph", "item_adaptor_graph",
        "item_spoon_graph",        "item_hairpin_graph",      "item_icicle_graph",
    };
    return names;
}

}  // namespace

// The art of the bag: the panel places every object under the name of its
// field, and an object whose picture follows its state has a frame labelled
// with each of its statuses (the first state on frame 1, which a new game
// shows).
void declareInventoryArtNeeds(platform::ArtNeeds& needs) {
    needs.require({Inventory::SYMBOL, placeNames(), {}, 1});
    needs.require({"InventoryItem_Champagne", {}, {"closed", "opened", "shook"}, 3});
    needs.require({"InventoryItem_Deodorant", {}, {"flamethrower"}, 2});
    needs.require({"InventoryItem_Doll", {}, {"dressed", "undressed"}, 2});
    needs.require({"InventoryItem_Bread", {}, {"frozen", "unfrozen"}, 2});
    needs.require({"InventoryItem_Leaf", {}, {"fresh", "dry"}, 2});
    needs.require({"InventoryItem_Plate", {}, {"rusty", "shiny"}, 2});
    needs.require({"InventoryItem_Rings", {}, {"unchained", "chained", "magnetized"}, 3});
    needs.require({"InventoryItem_Strap", {}, {"tied"}, 2});
    needs.require({"InventoryItem_Straw", {}, {"unloaded", "loaded"}, 2});
}

}  // namespace game
