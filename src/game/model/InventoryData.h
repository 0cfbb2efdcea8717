/*
 * Names the text ids by which carried objects are told apart, grouped by whether an object is
 * built with the id, takes it on in some state, or never has it. No two constants hold the same
 * text, so comparing whole ids is enough to distinguish them. A new id has to keep that true
 * across all the groups.
 */
#pragma once
// The ids of the carried objects: "none", the 55 base ids, the 11 ids an
// object takes with some of its states, and four ids no object bears.
#include <string>

// Constants only, written in lower-case letters and digits without separators. The text does not
// always follow the constant's name, so use the constant rather than spelling the id out.
class InventoryData {
public:
    // Prevents instances; the ids are reached through the class name.
    InventoryData() = delete;

    // No object.
    inline static const std::string ITEMID_NONE = "none";

    // Base ids: each carried object is built with one and keeps it for life.
    inline static const std::string ITEMID_CHAMPAGNE = "champagne";
    inline static const std::string ITEMID_CORK = "cork";
    inline static const std::string ITEMID_GUM = "gum";
    inline static const std::string ITEMID_SPINE = "spine";
    inline static const std::string ITEMID_STRAW = "straw";
    inline static const std::string ITEMID_MAGNET = "magnet";
    inline static const std::string ITEMID_RINGS = "rings";
    inline static const std::string ITEMID_TAPE = "tape";
    // The underscore in the name is not in the text, here and in the other names of several words.
    inline static const std::string ITEMID_SILVER_PAINT = "silverpaint";
    // The three mirrors are separate objects with an id each, not states of one mirror.
    inline static const std::string ITEMID_MIRROR1 = "mirror1";
    inline static const std::string ITEMID_MIRROR2 = "mirror2";
    inline static const std::string ITEMID_MIRROR3 = "mirror3";
    inline static const std::string ITEMID_FEATHER = "feather";
    // The frozen form is the base id; plain "bread" is listed with the state ids.
    inline static const std::string ITEMID_FROZEN_BREAD = "frozenbread";
    inline static const std::string ITEMID_CRUMBS = "crumbs";
    inline static const std::string ITEMID_CHEESE = "cheese";
    inline static const std::string ITEMID_LENS = "lens";
    // Key ids put the word key last in the text but first in the constant's name: KEY_SPRING is
    // "springkey". The other keys in this list follow the same pattern.
    inline static const std::string ITEMID_KEY_SPRING = "springkey";
    inline static const std::string ITEMID_KEY_SUMMER = "summerkey";
    inline static const std::string ITEMID_KEY_FALL = "fallkey";
    inline static const std::string ITEMID_KEY_WINTER = "winterkey";
    inline static const std::string ITEMID_VIOLET = "violet";
    // Also the beginning of the state id "leafdry", so a prefix match would confuse the two;
    // compare the full text. The same holds for "champagne", "straw", "doll", "strap" and "plate".
    inline static const std::string ITEMID_LEAF = "leaf";
    inline static const std::string ITEMID_ICICLE = "icicle";
    inline static const std::string ITEMID_EXTINGUISHER = "extinguisher";
    inline static const std::string ITEMID_COCKROACH = "cockroach";
    inline static const std::string ITEMID_POKER_CHIPS = "pokerchips";
    inline static const std::string ITEMID_DOLL = "doll";
    inline static const std::string ITEMID_KNIFE = "knife";
    inline static const std::string ITEMID_STRAP = "strap";
    inline static const std::string ITEMID_KEY_CLOCK = "clockkey";
    inline static const std::string ITEMID_SCALE = "scale";
    inline static const std::string ITEMID_MALLET = "mallet";
    inline static const std::string ITEMID_SPOON = "spoon";
    inline static const std::string ITEMID_COKE = "coke";
    inline static const std::string ITEMID_BAKING_SODA = "bakingsoda";
    inline static const std::string ITEMID_VINEGAR = "vinegar";
    inline static const std::string ITEMID_PLATE = "plate";
    inline static const std::string ITEMID_DEODORANT = "deodorant";
    inline static const std::string ITEMID_SKULL = "skull";
    inline static const std::string ITEMID_CHINA = "china";
    inline static const std::string ITEMID_SNAKE = "snake";
    inline static const std::string ITEMID_MATCHBOX = "matchbox";
    inline static const std::string ITEMID_PEG = "peg";
    // The books, like the mirrors, are told apart by the digit alone.
    inline static const std::string ITEMID_BOOK1 = "book1";
    inline static const std::string ITEMID_BOOK2 = "book2";
    inline static const std::string ITEMID_CROSSWORDS = "crosswords";
    inline static const std::string ITEMID_KEY_KITCHEN = "kitchenkey";
    inline static const std::string ITEMID_KEY_ROOM = "roomkey";
    inline static const std::string ITEMID_KEY_TOILET = "toiletkey";
    inline static const std::string ITEMID_KEY_CLOSET = "closetkey";
    inline static const std::string ITEMID_KEY_BALCONY = "balconykey";
    inline static const std::string ITEMID_HAIRPIN = "hairpin";
    inline static const std::string ITEMID_ADAPTOR = "adaptor";
    inline static const std::string ITEMID_KEY_SMALLSAFE = "smallsafekey";

    // State ids: the current id of an object while it is in the matching state.
    inline static const std::string ITEMID_CHAMPAGNE_OPENED = "champagneopened";
    // Second state id that begins with "champagne", so a base id can have more than one beside it.
    inline static const std::string ITEMID_CHAMPAGNE_SHOOK = "champagneshook";
    // Name and text run in opposite order: LOADEDSTRAW is "strawloaded".
    inline static const std::string ITEMID_LOADEDSTRAW = "strawloaded";
    // No base id begins with "chain", so the base of an object cannot be found by trimming its
    // state id. "bread" and "flamethrower" are not extended base ids either.
    inline static const std::string ITEMID_CHAIN = "chain";
    // Contains both "chain" and the base id "magnet", another reason to match whole ids.
    inline static const std::string ITEMID_CHAIN_MAGNET = "chainmagnet";
    inline static const std::string ITEMID_BREAD = "bread";
    inline static const std::string ITEMID_LEAF_DRY = "leafdry";
    inline static const std::string ITEMID_DOLL_NUDE = "dollnude";
    inline static const std::string ITEMID_STRAP_FIXED = "strapfixed";
    inline static const std::string ITEMID_PLATE_SHINY = "plateshiny";
    inline static const std::string ITEMID_FLAMETHROWER = "flamethrower";

    // Nothing bears these.
    inline static const std::string ITEMID_FLOUR = "flour";
    inline static const std::string ITEMID_BANDAID = "bandaid";
    inline static const std::string ITEMID_SCISSORS = "scissors";
    // Follows the key naming of the base ids, yet is not one of them.
    inline static const std::string ITEMID_KEY_JEWELLED = "jewelledkey";
};
