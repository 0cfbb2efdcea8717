/*
 * Declares which art symbols the rooms expect, with the children and labels each must have. Each
 * require() call gives a symbol's name, its children, its labels and a number that is 0 except for
 * the season doors. A room's own entry lists its objects and arrows, and further entries, mostly
 * named after the room and the child, add the labels. The strings are written out by hand, so a
 * name changed in a room's constructor has to be changed here as well.
 */
#include "view/rooms/RoomsArtNeeds.h"

#include <string>

#include "view/rooms/EntranceAndTableArtNeeds.h"

namespace game {

// Object symbols are named after their view and field; their labels are
// the statuses the objects start and reset in, and a door's three.
void declareRoomsArtNeeds(platform::ArtNeeds& needs) {
    // Adds to the same needs object, so one call to declareRoomsArtNeeds() covers these too.
    declareEntranceAndTableArtNeeds(needs);
    // living_2
    needs.require({"Room_Living2",
                   {"itemDoor",          "itemMirrorCorner", "itemDrawerTop",     "itemDrawerBottom", "itemClockKey",
                    "itemKitchenKey",    "itemPainting",     "itemSafe",          "itemBedroomKey",   "itemSideClock",
                    "itemSideClockDoor", "itemSafeSlot1",    "itemSafeSlot3",     "itemSafeSlot4",    "itemSafeLock1",
                    "itemSafeLock2",     "itemSafeLock3",    "itemSafeLock4",     "itemSafeCover1",   "itemSafeCover2",
                    "itemSafeCover3",    "itemSafeCover4",   "itemSafeSlotsBack", "sunBeam1",         "sunBeam2",
                    "moverLiving1",      "moverLiving3",     "moverTable",        "moverBedroom1",    "moverSafe"},
                   {},
                   0});
    // Four of the thirty children get labels; the others are just asked to be there. The name is
    // the room's symbol, an underscore and the child's name, here Room_Living2 and itemDoor.
    needs.require({"Room_Living2_itemDoor", {}, {"locked", "closed", "opened"}, 0});
    needs.require({"Room_Living2_itemDrawerTop", {}, {"closed", "locked", "opened"}, 0});
    needs.require({"Room_Living2_itemDrawerBottom", {}, {"locked", "closed", "opened"}, 0});
    needs.require({"Room_Living2_itemSideClockDoor", {}, {"locked"}, 0});
    // living_3
    needs.require({"Room_Living3",
                   {"balconyDoor", "blindsStrap", "balconyBlinds", "springKey", "lemons", "tree", "paintingSummer",
                    "paintingFall", "paintingWinter", "paintingSpring", "balconyView", "itemSideTrophy",
                    "itemSideSpeaker", "sunBeam1", "moverLiving2", "moverLiving4", "moverTable", "moverBalcony"},
                   {},
                   0});
    needs.require({"Room_Living3_balconyDoor", {}, {"locked", "closed", "opened"}, 0});
    needs.require({"Room_Living3_blindsStrap", {}, {"closed"}, 0});
    needs.require({"Room_Living3_balconyBlinds", {}, {"closed"}, 0});
    needs.require({"Room_Living3_springKey", {}, {"position1"}, 0});
    // The side view of living_4's trophy begins with the same label as the trophy itself, so a new
    // starting status has to be changed in both entries.
    needs.require({"Room_Living3_itemSideTrophy", {}, {"rusty"}, 0});
    // The balcony through the window: its copies, the bird built flying and shown perched.
    needs.require({"Room_Living3_balconyView", {"itemBirdPerched", "itemPlantHolder", "itemViolet"}, {}, 0});
    // Two levels deep: the room, its child, then the child's own child. The names differ from the
    // balcony's own objects, which are itemBirdPerch and itemPotHolder where the copies are
    // itemBirdPerched and itemPlantHolder.
    needs.require({"Room_Living3_balconyView_itemBirdPerched", {}, {"flying", "perched"}, 0});
    // living_4
    needs.require({"Room_Living4",
                   {"itemTrophy", "itemBook1", "itemSpeakerLeft", "itemSpeakerRight", "itemDoor", "itemStereo",
                    "itemKitchenBackground", "itemMagnet", "sunbeam1A", "sunbeam1B", "sunbeam1C", "sunbeam2A",
                    "sunbeam2B", "sunbeam2C", "moverLiving1", "moverLiving3", "moverTable", "moverKitchen1"},
                   {},
                   0});
    // The eighteen names above equal, in the same order, the strings Room_Living4's constructor
    // gives to pushItem() and pushMover(). Sunbeams have a small b here but are spelled sunBeam in
    // living_2 and living_3, so copy a name letter by letter.
    needs.require({"Room_Living4_itemTrophy", {}, {"rusty"}, 0});
    needs.require({"Room_Living4_itemDoor", {}, {"locked", "closed", "opened"}, 0});
    // safe
    needs.require({"Room_Safe1",
                   {"itemWinterDoor", "itemSpringDoor", "itemSummerDoor", "itemFallDoor", "itemWinterSlot",
                    "itemSpringSlot", "itemSummerSlot", "itemFallSlot", "itemWinterLock", "itemSpringLock",
                    "itemSummerLock", "itemFallLock", "itemSunbeam", "moverLiving2"},
                   {},
                   0});
    // A door holds on frames 1 and 10; its closing run ends on its last frame.
    for (const char* season : {"Winter", "Spring", "Summer", "Fall"}) {
        // Makes a std::string, since a literal and a const char* cannot be joined with +. The pass
        // for "Winter" asks for Room_Safe1_itemWinterDoor and Room_Safe1_itemWinterLock.
        const std::string name = season;
        // The last value is not 0 here, because a closed door needs frame 10 to hold on.
        needs.require({"Room_Safe1_item" + name + "Door", {}, {"opened", "closing", "closed"}, 10});
        // One label for the key in the lock and one for the key turned, which a lock reaches in
        // tryToTurn().
        needs.require({"Room_Safe1_item" + name + "Lock", {}, {"key", "twisted"}, 0});
    }
    // The summer slot has no such entry: nothing goes into it, and the summer key waits for
    // itemSunbeam instead.
    needs.require({"Room_Safe1_itemSpringSlot", {}, {"violet"}, 0});
    // Two labels because either leaf can lie in the slot, while only the dry one lets the fall key
    // turn.
    needs.require({"Room_Safe1_itemFallSlot", {}, {"leaf", "dryleaf"}, 0});
    needs.require({"Room_Safe1_itemWinterSlot", {}, {"icicle"}, 0});
    // balcony
    needs.require({"Room_Balcony",
                   {"itemBird", "itemBirdPerch", "itemPotHolder", "itemViolet", "itemPlant", "itemPlantPot",
                    "itemSatelliteDish", "itemCloud1", "itemCloud2", "itemSun", "itemSunbeam", "moverLiving1"},
                   {},
                   0});
    // The bird and its perch both start as "flying"; living_3's copy asks for "perched" as well,
    // since it is shown that way.
    needs.require({"Room_Balcony_itemBird", {}, {"flying"}, 0});
    needs.require({"Room_Balcony_itemBirdPerch", {}, {"flying"}, 0});
    needs.require({"Room_Balcony_itemSatelliteDish", {}, {"position1"}, 0});
    // kitchen_1
    needs.require(
        {"Room_Kitchen1",
         {"itemMatchbox", "itemCabinetDoor1", "itemCabinetDoor2", "itemSpoon",      "itemBlender",   "itemFreezerDoor",
          "itemDarkness", "itemPipes",        "itemSink",         "itemPlug",       "itemDrawer1",   "itemDrawer2",
          "itemDrawer3",  "itemKnife",        "itemOvenDoor",     "itemFridgeDoor", "itemTaps",      "itemFaucet",
          "itemSocket",   "itemOven",         "itemFridge",       "itemIcicles",    "itemBread",     "itemCoke",
          "itemCheese",   "itemFridgeDrawer", "sunbeam",          "moverKitchen2",  "moverKitchen3", "moverCupboard"},
         {},
         0});
    // A status doubles as the name of a label, so "dark" has to equal the matchbox's starting
    // status to the letter.
    needs.require({"Room_Kitchen1_itemMatchbox", {}, {"dark"}, 0});
    needs.require({"Room_Kitchen1_itemCabinetDoor1", {}, {"closed"}, 0});
    needs.require({"Room_Kitchen1_itemCabinetDoor2", {}, {"closed"}, 0});
    // The blender and the plug both start "unplugged", but they are two symbols with two entries,
    // so a change to one does not reach the other.
    needs.require({"Room_Kitchen1_itemBlender", {}, {"unplugged"}, 0});
    needs.require({"Room_Kitchen1_itemFreezerDoor", {}, {"closed"}, 0});
    needs.require({"Room_Kitchen1_itemPlug", {}, {"unplugged"}, 0});
    needs.require({"Room_Kitchen1_itemDrawer1", {}, {"closed"}, 0});
    needs.require({"Room_Kitchen1_itemDrawer2", {}, {"closed"}, 0});
    needs.require({"Room_Kitchen1_itemDrawer3", {}, {"closed"}, 0});
    needs.require({"Room_Kitchen1_itemOvenDoor", {}, {"closed"}, 0});
    needs.require({"Room_Kitchen1_itemFridgeDoor", {}, {"closed"}, 0});
    needs.require({"Room_Kitchen1_itemFaucet", {}, {"down"}, 0});
    // kitchen_2
    needs.require({"Room_Kitchen2",
                   {"itemWasherDoor", "itemWasherInstructions", "itemWasherDial", "itemWasher", "itemDirtyLaundry",
                    "itemPeg", "itemWasherContainer", "itemLaundryBasket", "itemClothesLine", "itemSideCabinet",
                    "itemWasherSideCover", "sunbeam1", "sunbeam2", "moverKitchen1", "moverKitchen3"},
                   {},
                   0});
    needs.require({"Room_Kitchen2_itemWasherDoor", {}, {"locked"}, 0});
    needs.require({"Room_Kitchen2_itemWasherContainer", {}, {"empty"}, 0});
    needs.require({"Room_Kitchen2_itemSideCabinet", {}, {"closed"}, 0});
    // kitchen_3
    needs.require({"Room_Kitchen3",
                   {"itemLightSwitch", "itemCabinetDoor", "itemSilverPaint", "itemDuctTape", "itemCabinet",
                    "itemSidePeg", "itemDoorBackground", "itemSideSink", "itemSideCabinetDoor1", "itemSideCabinetDoor2",
                    "itemSunbeam1", "itemSunbeam2", "moverKitchen1", "moverKitchen2", "moverLiving2"},
                   {},
                   0});
    // This door and the two side doors are symbols of this view, apart from kitchen_1's
    // itemCabinetDoor1 and itemCabinetDoor2.
    needs.require({"Room_Kitchen3_itemCabinetDoor", {}, {"closed"}, 0});
    needs.require({"Room_Kitchen3_itemSideCabinetDoor1", {}, {"closed"}, 0});
    needs.require({"Room_Kitchen3_itemSideCabinetDoor2", {}, {"closed"}, 0});
    // The one arrow in this function with labels: it needs one for closed and one for opened.
    needs.require({"Room_Kitchen3_moverKitchen1", {}, {"closed", "opened"}, 0});
    // washer_pannel
    needs.require(
        {"Room_BehindWashingMachine", {"itemScrews", "itemCover", "itemGears", "itemPipe", "moverKitchen2"}, {}, 0});
    // The symbol's name does not follow from the heading's washer_pannel, just as toilet_1 goes
    // with Room_Bathroom1; take it from the room's entry and not from the heading.
    needs.require({"Room_BehindWashingMachine_itemCover", {}, {"locked"}, 0});
    needs.require({"Room_BehindWashingMachine_itemGears", {}, {"broken"}, 0});
    needs.require({"Room_BehindWashingMachine_itemPipe", {}, {"broken"}, 0});
    // cupboard
    needs.require({"Room_KitchenCabinet",
                   {"itemDoor1", "itemDoor2", "itemDoor3", "itemPlates", "itemMiscJars", "itemBakingSoda",
                    "itemCabinet", "itemToiletKey", "moverKitchen1"},
                   {},
                   0});
    needs.require({"Room_KitchenCabinet_itemDoor1", {}, {"closed"}, 0});
    needs.require({"Room_KitchenCabinet_itemDoor2", {}, {"closed"}, 0});
    needs.require({"Room_KitchenCabinet_itemDoor3", {}, {"closed"}, 0});
    // room_1
    needs.require({"Room_Bedroom1",
                   {"itemClosetDoors", "itemRobe", "itemPiranha", "itemRespirator", "itemClosetKey", "itemExtinguisher",
                    "itemCloset", "itemSidePadlockDebris", "itemSidePadlock", "itemSideChest", "itemFishbowl",
                    "moverBedroom2", "moverBedroom4"},
                   {},
                   0});
    needs.require({"Room_Bedroom1_itemClosetDoors", {}, {"locked"}, 0});
    // This symbol and the next two break the naming pattern: the child is itemPiranha, but its
    // symbol is Bedroom1Piranha, without "Room_" and "item". Building the name from room and child
    // would miss them.
    needs.require({"Bedroom1Piranha", {}, {"alive"}, 0});
    needs.require({"Bedroom1Respirator", {}, {"animationLoop"}, 0});
    needs.require({"Bedroom1SideChest", {}, {"closed"}, 0});
    // room_2
    needs.require(
        {"Room_Bedroom2",
         {"itemPadlock", "itemBedsideLamp", "itemDrawer", "itemLampCable", "itemLampAdaptor", "itemPadlockDebris",
          "itemChest", "itemBedsideTable", "itemSideBed", "moverBedroom1", "moverBedroom2"},
         {},
         0});
    needs.require({"Room_Bedroom2_itemDrawer", {}, {"closed"}, 0});
    // Here "hidden" is a label of the cable's symbol, a different thing from the hidden() switch
    // the rooms call on their items.
    needs.require({"Room_Bedroom2_itemLampCable", {}, {"hidden"}, 0});
    // The chest starts "locked" while itemSideChest in room_1 starts "closed": each symbol has its
    // own labels, so the word cannot be carried over from one to the other.
    needs.require({"Room_Bedroom2_itemChest", {}, {"locked"}, 0});
    // room_3
    needs.require({"Room_Bedroom3",
                   {"itemDoor", "itemPillow", "itemBedsheet", "itemBedsheetCorner1", "itemBedsheetCorner2", "itemDoll",
                    "itemSwitch", "itemSideDoor", "itemPoster", "moverBedroom2", "moverBedroom4", "moverLiving4"},
                   {},
                   0});
    needs.require({"Room_Bedroom3_itemDoor", {}, {"opened", "locked", "closed"}, 0});
    // room_4
    needs.require({"Room_Bedroom4",
                   {"itemDoor", "itemMiscBooks", "itemSkull", "itemSnake", "itemBook2", "moverBedroom1",
                    "moverBedroom3", "moverBathroom1"},
                   {},
                   0});
    needs.require({"Room_Bedroom4_itemDoor", {}, {"locked", "closed", "opened"}, 0});
    // safe2
    needs.require({"Room_Safe2",
                   {"itemSlot1",          "itemSlot2",          "itemSlot3",
                    "itemSlot4",          "itemSlot5",          "itemSlot6",
                    "itemSlot7",          "itemSlot1Hint",      "itemSlot2Hint",
                    "itemSlot3Hint",      "itemSlot4Hint",      "itemSlot5Hint",
                    "itemSlot6Hint",      "itemSlot7Hint",      "itemBigButton",
                    "itemCorrectLights",  "itemSmallPrint",     "itemSafe2Back",
                    "itemSafe2TopBorder", "itemSafe2Animation", "itemSecretCompartment",
                    "itemCoin",           "itemCrosswords",     "moverBedroom2"},
                   {},
                   0});
    // The slots start empty; what they hold later comes as other statuses, such as those in
    // Room_Safe2::solution().
    needs.require({"Room_Safe2_itemSlot1", {}, {"empty"}, 0});
    needs.require({"Room_Safe2_itemSlot2", {}, {"empty"}, 0});
    needs.require({"Room_Safe2_itemSlot3", {}, {"empty"}, 0});
    needs.require({"Room_Safe2_itemSlot4", {}, {"empty"}, 0});
    needs.require({"Room_Safe2_itemSlot5", {}, {"empty"}, 0});
    needs.require({"Room_Safe2_itemSlot6", {}, {"empty"}, 0});
    needs.require({"Room_Safe2_itemSlot7", {}, {"empty"}, 0});
    // The plates start in English, the same default as languageNow. onLanguageChanged() later
    // gives all seven one new label, so these seven entries have to stay alike.
    needs.require({"Room_Safe2_itemSlot1Hint", {}, {"english"}, 0});
    needs.require({"Room_Safe2_itemSlot2Hint", {}, {"english"}, 0});
    needs.require({"Room_Safe2_itemSlot3Hint", {}, {"english"}, 0});
    needs.require({"Room_Safe2_itemSlot4Hint", {}, {"english"}, 0});
    needs.require({"Room_Safe2_itemSlot5Hint", {}, {"english"}, 0});
    needs.require({"Room_Safe2_itemSlot6Hint", {}, {"english"}, 0});
    needs.require({"Room_Safe2_itemSlot7Hint", {}, {"english"}, 0});
    // A press with 0 matches builds this same name from "lights" and the count, so the digit must
    // follow the word directly.
    needs.require({"Room_Safe2_itemCorrectLights", {}, {"lights0"}, 0});
    // The copy of the front starts closed; once it is opened, its status tells Room_Safe2 after a
    // restore that the copy must be filled again.
    needs.require({"Room_Safe2_itemSafe2Animation", {}, {"closed"}, 0});
    needs.require({"Room_Safe2_itemSecretCompartment", {}, {"closed"}, 0});
    // toilet_1
    needs.require({"Room_Bathroom1",
                   {"itemCockroach", "itemShowerCurtain", "itemTaps", "itemFaucet", "itemMirror", "itemMirrorPiece1",
                    "itemMirrorPiece2", "itemMirrorPiece3", "itemMirrorPieces", "itemLavatory", "itemFirstAidKit",
                    "itemShowerCloud", "moverBathroom2", "moverCurtain"},
                   {},
                   0});
    // itemMirrorPieces in the list above is a child of its own beside itemMirrorPiece1 to
    // itemMirrorPiece3, so the plural is meant.
    needs.require({"Room_Bathroom1_itemFirstAidKit", {}, {"closed"}, 0});
    // toilet_2
    needs.require(
        {"Room_Bathroom2",
         {"itemDoor", "itemToiletCover", "itemBidetTaps", "itemBidet", "itemToiletBowl", "itemToiletPaperHolder",
          "itemToiletFlushButton", "itemAirFreshener", "itemTile1", "itemTile2", "itemTile3", "itemTile4", "itemTile5",
          "itemTile6", "itemTile7", "itemSecretPanel", "moverBathroom1", "moverBedroom2"},
         {},
         0});
    needs.require({"Room_Bathroom2_itemDoor", {}, {"opened", "locked", "closed"}, 0});
    needs.require({"Room_Bathroom2_itemToiletCover", {}, {"opened"}, 0});
    // Each of the seven tiles is its own symbol and starts "off"; one more tile would need a name
    // in the list above and an entry here.
    needs.require({"Room_Bathroom2_itemTile1", {}, {"off"}, 0});
    needs.require({"Room_Bathroom2_itemTile2", {}, {"off"}, 0});
    needs.require({"Room_Bathroom2_itemTile3", {}, {"off"}, 0});
    needs.require({"Room_Bathroom2_itemTile4", {}, {"off"}, 0});
    needs.require({"Room_Bathroom2_itemTile5", {}, {"off"}, 0});
    needs.require({"Room_Bathroom2_itemTile6", {}, {"off"}, 0});
    needs.require({"Room_Bathroom2_itemTile7", {}, {"off"}, 0});
    needs.require({"Room_Bathroom2_itemSecretPanel", {}, {"closed"}, 0});
    // toilet_up
    needs.require({"Room_ShowerCurtain", {"itemRings", "itemCurtain", "moverBathroom1"}, {}, 0});
}

}  // namespace game
