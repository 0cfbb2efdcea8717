/*
 * Lists the clips, outside their own views' needs, that the links between views and the sunbeam
 * rely on. Each entry gives a clip symbol, the children it must hold, the labels it must carry and
 * a frame count. Here the child lists are all empty and the counts all 0, so an entry asks only
 * for the clip and its labels. The copies come first, then the objects that steer the beam, then
 * the beam itself.
 */
#include "view/pages/LinksArtNeeds.h"

namespace game {

// Only adds entries to needs. A label shown by a link or by the beam has to be spelled here
// exactly as that code spells it, so the two change together.
void declareLinksArtNeeds(platform::ArtNeeds& needs) {
    // The copies one view keeps of another's objects.
    needs.require({"Room_Living2_itemSideClockDoor", {}, {"opened", "closed"}, 0});
    needs.require({"Room_Living2_itemSideClock", {}, {"pushed", "gone"}, 0});
    // The four safe locks carry the same two labels, so one loop declares them; a lock with a
    // different label would need its own entry.
    for (const char* lock : {"Room_Living2_itemSafeLock1", "Room_Living2_itemSafeLock2", "Room_Living2_itemSafeLock3",
                             "Room_Living2_itemSafeLock4"})
        needs.require({lock, {}, {"key", "twisted"}, 0});
    needs.require({"Room_Living2_itemSafeSlot4", {}, {"dry"}, 0});
    // The same three labels as Room_Living4_itemTrophy further down: a side copy can follow its
    // original only if it has a label for each status passed on.
    needs.require({"Room_Living3_itemSideTrophy", {}, {"rusty", "shiny", "none"}, 0});
    needs.require({"Room_Living3_itemSideSpeaker", {}, {"broken"}, 0});
    // Whatever the balcony's pot holder comes to hold.
    needs.require({"Room_Living3_balconyView_itemPlantHolder",
                   {},
                   {"china", "frozenbread", "bread", "crumbs", "leaf", "dryleaf"},
                   0});
    needs.require({"Room_Living4_itemKitchenBackground", {}, {"opened", "closed"}, 0});
    needs.require({"Room_Kitchen3_itemDoorBackground", {}, {"opened", "closed"}, 0});
    needs.require({"Room_Kitchen3_itemSideCabinetDoor1", {}, {"opened", "closed"}, 0});
    needs.require({"Room_Kitchen3_itemSideCabinetDoor2", {}, {"opened", "closed"}, 0});
    needs.require({"Room_Kitchen3_itemSideSink", {}, {"coke", "soda"}, 0});
    // Pairs with Room_Kitchen2_itemPeg below, which carries the same "mirror" label.
    needs.require({"Room_Kitchen3_itemSidePeg", {}, {"mirror"}, 0});
    needs.require({"Room_Kitchen3_moverKitchen1", {}, {"opened", "closed"}, 0});
    needs.require({"Room_Kitchen2_itemSideCabinet", {}, {"opened", "closed"}, 0});
    needs.require({"Room_Kitchen2_itemWasherSideCover", {}, {"opened", "fixed"}, 0});
    needs.require({"Room_Kitchen2_itemWasherDial", {}, {"fixed"}, 0});
    // This symbol and the next have no "Room_" prefix; the names must match the art, not the
    // pattern of their neighbours.
    needs.require({"Bedroom1SidePadlock", {}, {"frozen", "shattered"}, 0});
    needs.require({"Bedroom1SideChest", {}, {"opened"}, 0});
    // The trunk the side padlock follows.
    needs.require({"Room_Bedroom2_itemChest", {}, {"opened"}, 0});
    needs.require({"Room_Bedroom2_itemSideBed", {}, {"up"}, 0});
    needs.require({"Room_Bedroom3_itemSideDoor", {}, {"opened"}, 0});
    needs.require({"Room_ShowerCurtain_itemCurtain", {}, {"gone"}, 0});
    needs.require({"Room_ShowerCurtain_itemRings", {}, {"pickable"}, 0});

    // What steers the beam, in each status it tells apart; a restore shows them all.
    needs.require({"Room_Balcony_itemSatelliteDish", {}, {"position1", "position2", "position3"}, 0});
    // Four labels rather than two, because blinds here can be more than closed or opened.
    needs.require({"Room_Living3_balconyBlinds", {}, {"closed", "opened", "skull", "stuck"}, 0});
    needs.require({"Room_Living4_itemTrophy", {}, {"rusty", "shiny", "none"}, 0});
    needs.require({"Room_Living2_itemPainting", {}, {"moved"}, 0});
    needs.require({"Room_Living2_itemMirrorCorner", {}, {"placed"}, 0});
    needs.require({"Room_Living4_itemDoor", {}, {"opened"}, 0});
    needs.require({"Room_Kitchen3_itemCabinetDoor", {}, {"opened", "closed"}, 0});
    needs.require({"Room_Kitchen2_itemPeg", {}, {"mirror"}, 0});
    needs.require({"Room_Kitchen1_itemCabinetDoor1", {}, {"opened", "closed"}, 0});

    // The 17 segments of the sunbeam, in their order along it, and the matchbox it lights.
    needs.require({"Room_Balcony_itemSunbeam", {}, {"position1", "position2", "position3"}, 0});
    // Five positions here against three on the balcony: segments do not share one set of labels,
    // so each is listed with its own.
    needs.require({"Room_Living3_sunBeam1", {}, {"position1", "position2", "position3", "position4", "position5"}, 0});
    needs.require({"Room_Living4_sunbeam1A", {}, {"short", "long"}, 0});
    // With both lists empty the entry still requires the clip itself to exist. The same holds for
    // the other segments without labels.
    needs.require({"Room_Living4_sunbeam1B", {}, {}, 0});
    needs.require({"Room_Living4_sunbeam1C", {}, {"short", "long"}, 0});
    needs.require({"Room_Living4_sunbeam2A", {}, {}, 0});
    needs.require({"Room_Living4_sunbeam2B", {}, {}, 0});
    needs.require({"Room_Living4_sunbeam2C", {}, {"short", "long"}, 0});
    needs.require({"Room_Living2_sunBeam1", {}, {"position1", "position2"}, 0});
    needs.require({"Room_Living2_sunBeam2", {}, {}, 0});
    needs.require({"Room_Living1_itemSunBeam", {}, {}, 0});
    // The only segment with a third length, "longer"; the other kitchen segments stop at "long" or
    // have no labels.
    needs.require({"Room_Kitchen3_itemSunbeam1", {}, {"short", "long", "longer"}, 0});
    needs.require({"Room_Kitchen3_itemSunbeam2", {}, {"short", "long"}, 0});
    needs.require({"Room_Kitchen2_sunbeam1", {}, {"short", "long"}, 0});
    needs.require({"Room_Kitchen2_sunbeam2", {}, {}, 0});
    needs.require({"Room_Kitchen1_sunbeam", {}, {}, 0});
    needs.require({"Room_Safe1_itemSunbeam", {}, {}, 0});
    needs.require({"Room_Kitchen1_itemMatchbox", {}, {"dark", "pickable"}, 0});
}

}  // namespace game
