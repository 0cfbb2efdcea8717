/*
 * Builds the balcony's objects, joins those that affect each other and passes their news on as
 * signals of the room. Its main chain is the bird's: crumbs on the plate mark both birds, the
 * flying one later asks to perch, the second bird takes its place, and its landing clears the
 * crumbs. The two birds share one class and differ by the role the room gives them.
 */
#include "view/rooms/Room_Balcony.h"

#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/rooms/BuildRoom.h"

Room_Balcony::Room_Balcony(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BALCONY) {
    // The order of both lists is the saved game's.
    itemBird = pushItem<Item_Bird>("itemBird");
    // The second of two Item_Bird objects; it is the one that sits at the plate, while itemBird
    // flies.
    itemBirdPerch = pushItem<Item_Bird>("itemBirdPerch");
    itemPotHolder = pushItem<Item_PotHolder>("itemPotHolder");
    itemViolet = pushItem<Item_Violet>("itemViolet");
    itemPlant = pushItem<Item_BalconyPlant>("itemPlant");
    itemPlantPot = pushItem<Item_BalconyPlantPot>("itemPlantPot");
    itemSatelliteDish = pushItem<Item_SatelliteDish>("itemSatelliteDish");
    itemCloud1 = pushItem<Item_Cloud1>("itemCloud1");
    itemCloud2 = pushItem<Item_Cloud2>("itemCloud2");
    itemSun = pushItem<Item_Sun>("itemSun");
    itemSunbeam = pushItem<Item_BalconySunbeam>("itemSunbeam");
    moverLiving1 = pushMover<MoverBalconyL1>("moverLiving1");
    // Comes after the last push, when both lists are complete.
    addAllListeners();

    // Both birds can be perched, taken from and watched attracted.
    for (Item_Bird* bird : {itemBird, itemBirdPerch})
        platform::ArtNeeds::needLabels(*bird->clip(), {"flying", "attracted", "perched", "taken"},
                                       Item_Bird::LOOP_LAST_FRAME);

    itemPotHolder->signalOnBreadcrumbsPlaced.add(this, &Room_Balcony::onBreadcrumbsPlacedOnChina);
    itemSatelliteDish->signalOnPainted.add(this, &Room_Balcony::onSatelliteDishPainted);
    itemSatelliteDish->signalOnMoved.add(this, &Room_Balcony::onSatelliteDishMoved);
    itemBird->signalOnShouldPerch.add(this, &Room_Balcony::onShouldPerchBird);
    itemBirdPerch->signalOnPerched.add(this, &Room_Balcony::onBirdLanded);
    itemPotHolder->signalOnStatusChanged.add(this, &Room_Balcony::onPlantPotHolderStatusChanged);
    itemViolet->signalOnVioletTaken.add(this, &Room_Balcony::onVioletTaken);
    itemPlantPot->signalOnStrangeKeyPickedUp.add(this, &Room_Balcony::onStrangeKeyTaken);

    // The roles are set before the perching bird is hidden and before the room is used, as the
    // class alone does not tell the birds apart.
    giveBirdsTheirRoles();
    itemBirdPerch->hidden(true);
    itemBird->signalOnShouldCheckAnimalsTalkedTo.add(this, &Room_Balcony::onCheckAnimalsTalkedTo);
    itemBirdPerch->signalOnShouldCheckAnimalsTalkedTo.add(this, &Room_Balcony::onCheckAnimalsTalkedTo);
}

void Room_Balcony::giveBirdsTheirRoles() {
    itemBird->isPerchingBird(false);
    itemBirdPerch->isPerchingBird(true);
}

void Room_Balcony::reset() {
    // The roles come before resetBase(), so each bird is reset already knowing which one it is.
    giveBirdsTheirRoles();
    resetBase();
}

void Room_Balcony::restoreSavedData(const nlohmann::json& newSavedData) {
    // The base goes first, because the check below reads the restored visibility.
    BaseRoom::restoreSavedData(newSavedData);
    // A visible perching bird means it has come to the plate, so the crumbs go even if the save
    // still holds them. If it is hidden, the crumbs stay for it.
    if (itemBirdPerch->visible()) itemPotHolder->crumbsEaten();
}

// Only the third digging status counts; a pot at any other status gives false.
bool Room_Balcony::checkStrangeKeysTaken() const { return itemPlantPot->status() == ItemBase::STATUS_DUG3; }

void Room_Balcony::onBreadcrumbsPlacedOnChina() {
    // Recorded only: the flying bird keeps its loop, the perching one stays hidden.
    itemBird->setStatus(ItemBase::STATUS_ATTRACTED, false);
    // Setting this status does not show the bird; that waits for onShouldPerchBird().
    itemBirdPerch->setStatus(ItemBase::STATUS_PERCHED, false);
}

// This and the similar handlers below repeat an object's signal at room level, so listeners can
// connect to the room alone.
void Room_Balcony::onSatelliteDishPainted() { signalOnSatelliteDishPainted.dispatch(); }

void Room_Balcony::onSatelliteDishMoved() { signalOnSatelliteDishMoved.dispatch(); }

void Room_Balcony::onShouldPerchBird() {
    // The perching starts before the room reports it. The crumbs are not cleared here but in
    // onBirdLanded(), once this bird signals that it has perched.
    itemBirdPerch->perch();
    signalOnBirdPerched.dispatch();
}

// Crumbs left on the plate would keep the holder full for good: no leaf could
// be dried there again.
void Room_Balcony::onBirdLanded() { itemPotHolder->crumbsEaten(); }

void Room_Balcony::onPlantPotHolderStatusChanged() {
    // Sends the status read at this moment, so listeners get what the holder has now and need not
    // ask for it.
    signalOnPlantPotHolderStatusChanged.dispatch(itemPotHolder->status());
}

void Room_Balcony::onVioletTaken() { signalOnVioletTaken.dispatch(); }

void Room_Balcony::onStrangeKeyTaken() { signalOnStrangeKeyPickedUp.dispatch(); }

void Room_Balcony::onCheckAnimalsTalkedTo() { signalOnShouldCheckAnimalsTalkedTo.dispatch(); }

// Instantiates the template for this class in this one file, so the factory can link to it without
// the room's full definition.
template Room_Balcony* buildRoom<Room_Balcony>(RoomSite&, const std::string&);
