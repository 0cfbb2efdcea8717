/*
 * Declares the clips that the entrance wall, the card table and the space beneath it need. Each
 * view gets an entry with the children it binds, followed by entries for those objects whose
 * labels the code uses. The last number of an entry is the frame count it asks for, and 0 where no
 * count matters.
 */
#include "view/rooms/EntranceAndTableArtNeeds.h"

namespace game {

// A child bound by one of these views must be in that view's list, and a label played or shown
// must be in its object's entry.
void declareEntranceAndTableArtNeeds(platform::ArtNeeds& needs) {
    // living_1; the spines are bound though the view does not list them.
    needs.require({"Room_Living1",
                   {"itemBalloonBlue",    "itemBalloonRed",
                    "itemBalloonYellow",  "itemCactus",
                    "itemCactusPot",      "itemClock",
                    "itemClockDoor",      "itemClockFront",
                    "itemHairpin",        "itemLens",
                    "itemLightSwitch",    "itemMainDoor",
                    "itemMainDoorHandle", "itemMainDoorKeyhole",
                    "itemMainDoorLatch",  "itemMainDoorLockSmith",
                    "itemMainDoorPeek",   "itemSpine",
                    "itemSunBeam",        "moverLiving2",
                    "moverLiving4",       "moverTable",
                    "itemSpines"},
                   {},
                   0});
    // A balloon plays "pop" up to its fifth frame, the pin falls to its
    // 25th, the locksmith hides up to his fifth.
    for (const char* balloon :
         {"Room_Living1_itemBalloonBlue", "Room_Living1_itemBalloonRed", "Room_Living1_itemBalloonYellow"})
        needs.require({balloon, {}, {"pop", "popped"}, 5});
    // The count goes with the animation's end: the fall is followed to frame 25, so a shorter clip
    // could never reach it.
    needs.require({"Room_Living1_itemHairpin", {}, {"falling", "fallen"}, 25});
    needs.require({"Room_Living1_itemMainDoorLockSmith", {}, {"hide", "hidden"}, 5});
    needs.require({"Room_Living1_itemClockDoor", {}, {"locked", "closed", "opened"}, 0});
    // Asks for four frames besides its three labels, unlike the latch and the peephole below,
    // which ask for labels alone.
    needs.require({"Room_Living1_itemLens", {}, {"pushed", "pickable", "gone"}, 4});
    needs.require({"Room_Living1_itemMainDoorLatch", {}, {"closed", "opened"}, 0});
    needs.require({"Room_Living1_itemMainDoorPeek", {}, {"closed", "opened"}, 0});
    // table
    needs.require(
        {"Room_Table",
         {"itemChampagneBottle", "itemDeckOfCards", "itemPokerChips", "itemSingleCard", "itemSummerKey",
          "itemTableBulge", "itemBalconyKey", "moverLiving1", "moverLiving2", "moverLiving4", "moverUnderTable"},
         {},
         0});
    needs.require({"Room_Table_itemTableBulge", {}, {"closed", "opened"}, 0});
    // One label is enough: only the flipped side is shown by name.
    needs.require({"Room_Table_itemSingleCard", {}, {"flipped"}, 0});
    // table_under
    needs.require({"Room_UnderTable",
                   {"itemGumBlue", "itemGumPink", "itemGumGreen", "itemStraw", "itemTableStaples", "moverTable"},
                   {},
                   0});
    // The pink gum is the one object under the table with a label of its own here.
    needs.require({"Room_UnderTable_itemGumPink", {}, {"chewed"}, 0});
}

}  // namespace game
