/*
 * Builds the objects and arrows of the toilet wall, then runs its tile puzzle. Each press is added
 * to a text record, and a pull of the paper holder compares that record with the order given
 * through setTiles, so the order has to be set before the pull. A match opens the secret panel and
 * asks for an achievement; a mismatch clears the record and turns the seven tiles off. Licks of
 * the bidet and of the toilet bowl leave through one shared signal.
 */
#include "view/rooms/Room_Bathroom2.h"

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "platform/Debug.h"
#include "view/items/Bathroom2Replies.h"
#include "view/rooms/BuildRoom.h"

Room_Bathroom2::Room_Bathroom2(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_TOILET_2) {
    // The order of both lists is the saved game's.
    itemDoor = pushItem<Item_Bathroom2DoorToBedroom>("itemDoor");
    itemToiletCover = pushItem<Item_ToiletCover>("itemToiletCover");
    itemBidetTaps = pushItem<Item_BidetTaps>("itemBidetTaps");
    itemBidet = pushItem<Item_Bidet>("itemBidet");
    itemToiletBowl = pushItem<Item_ToiletBowl>("itemToiletBowl");
    itemToiletPaperHolder = pushItem<Item_ToiletPaperHolder>("itemToiletPaperHolder");
    itemToiletFlushButton = pushItem<Item_ToiletFlushButton>("itemToiletFlushButton");
    itemAirFreshener = pushItem<Item_AirFreshener>("itemAirFreshener");
    itemTile1 = pushItem<Item_BathroomTile1>("itemTile1");
    itemTile2 = pushItem<Item_BathroomTile2>("itemTile2");
    itemTile3 = pushItem<Item_BathroomTile3>("itemTile3");
    itemTile4 = pushItem<Item_BathroomTile4>("itemTile4");
    itemTile5 = pushItem<Item_BathroomTile5>("itemTile5");
    itemTile6 = pushItem<Item_BathroomTile6>("itemTile6");
    itemTile7 = pushItem<Item_BathroomTile7>("itemTile7");
    itemSecretPanel = pushItem<Item_BathroomSecretPanel>("itemSecretPanel");
    moverBathroom1 = pushMover<MoverBathroom2Bat1>("moverBathroom1");
    moverBedroom2 = pushMover<MoverBathroom2Bed2>("moverBedroom2");
    addAllListeners();

    // The seven tiles have different classes, so the list must name their common base; the type
    // can't be deduced from mixed pointers.
    for (Item_BathroomTileBase* tile : std::initializer_list<Item_BathroomTileBase*>{
             itemTile1, itemTile2, itemTile3, itemTile4, itemTile5, itemTile6, itemTile7})
        tile->signalOnTilePressed.add(this, &Room_Bathroom2::onTilePressed);
    itemToiletPaperHolder->signalOnPulled.add(this, &Room_Bathroom2::onPaperHolderPulled);
    itemBidet->signalOnLicked.add(this, &Room_Bathroom2::onLicked);
    itemToiletBowl->signalOnLicked.add(this, &Room_Bathroom2::onLicked);
}

void Room_Bathroom2::setTiles(const std::string& tilesNumbers) { tilesSolution = tilesNumbers; }

// Presses 3, 1 and 7 leave "3,1,7,". Nothing here drops a repeat, so a number reported twice is
// recorded twice.
void Room_Bathroom2::onTilePressed(unsigned tileNumber) { currentTilesPressed += std::to_string(tileNumber) + ","; }

// The record is trimmed in place: "3,1,7,2,5,4,6," becomes "3,1,7,2,5,4,6" and equals an order
// written that way. The whole text is compared, so the right tiles in another order, or one press
// too few, do not match. The empty check is needed because pop_back on an empty string is
// undefined.
void Room_Bathroom2::onPaperHolderPulled() {
    platform::debugLine("comparing " + currentTilesPressed + " with " + tilesSolution);
    // The comma after the last press.
    if (!currentTilesPressed.empty()) currentTilesPressed.pop_back();
    platform::debugLine("comparing " + currentTilesPressed + " with " + tilesSolution);
    if (currentTilesPressed == tilesSolution) {
        platform::debugLine("should open panel");
        say(Bathroom2Replies::HOLDER_OPENS);
        // Its label at once: the pull stops where it stands.
        itemToiletPaperHolder->status(ItemBase::STATUS_STUCK);
        itemSecretPanel->open();
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementCrosswordSolver);
        return;
    }
    // The record and the tiles are cleared together, so that no tile stays in while its press is
    // forgotten.
    say(Bathroom2Replies::HOLDER_NOTHING);
    currentTilesPressed.clear();
    for (Item_BathroomTileBase* tile : std::initializer_list<Item_BathroomTileBase*>{
             itemTile1, itemTile2, itemTile3, itemTile4, itemTile5, itemTile6, itemTile7})
        tile->status(ItemBase::STATUS_OFF);
}

void Room_Bathroom2::reset() {
    // The base class knows nothing of the press record, so it is emptied here; old presses would
    // otherwise stand in front of the new ones. The crossword order is kept.
    resetBase();
    currentTilesPressed.clear();
}

void Room_Bathroom2::onLicked() { signalOnCheckDisgustingThingsLicked.dispatch(); }

// Explicit instantiation: the builder for this room is generated here, and other files can link to
// it.
template Room_Bathroom2* buildRoom<Room_Bathroom2>(RoomSite&, const std::string&);
