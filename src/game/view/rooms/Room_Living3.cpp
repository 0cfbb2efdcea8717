#include "view/rooms/Room_Living3.h"

#include "model/RoomsData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Living3Items.h"
#include "view/items/Living4Items.h"
#include "view/items/PlainRoomItem.h"

Room_Living3::Room_Living3(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_LIVING_3) {
    // The order of both lists is the saved game's.
    balconyDoor = pushItem<PlainRoomItem>("balconyDoor", ItemBase::TYPE_DOOR, ItemBase::STATUS_LOCKED);
    blindsStrap = pushItem<PlainRoomItem>("blindsStrap", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    balconyBlinds = pushItem<PlainRoomItem>("balconyBlinds", ItemBase::TYPE_STANDARD, ItemBase::STATUS_CLOSED);
    springKey = pushItem<PlainRoomItem>("springKey", ItemBase::TYPE_STANDARD, ItemBase::STATUS_POSITION1);
    lemons = pushItem<PlainRoomItem>("lemons");
    tree = pushItem<PlainRoomItem>("tree");
    paintingSummer = pushItem<PlainRoomItem>("paintingSummer");
    paintingFall = pushItem<PlainRoomItem>("paintingFall");
    paintingWinter = pushItem<PlainRoomItem>("paintingWinter");
    paintingSpring = pushItem<PlainRoomItem>("paintingSpring");
    balconyView = pushItem<Item_BalconyView>("balconyView");
    itemSideTrophy = pushItem<Item_Trophy>("itemSideTrophy");
    itemSideSpeaker = pushItem<PlainRoomItem>("itemSideSpeaker", ItemBase::TYPE_BACKGROUND);
    sunBeam1 = pushItem<PlainRoomItem>("sunBeam1", ItemBase::TYPE_BACKGROUND, ItemBase::STATUS_NORMAL,
                                       PlainRoomItem::STARTS_HIDDEN);
    moverLiving2 = pushMover<MoverLiving3L2>("moverLiving2");
    moverLiving4 = pushMover<MoverLiving3L4>("moverLiving4");
    moverTable = pushMover<MoverLiving3Tab>("moverTable");
    moverBalcony = pushMover<MoverLiving3Balc>("moverBalcony");
    platform::ArtNeeds::needLabels(*balconyBlinds->clip(),
                                   {ItemBase::STATUS_OPENED, ItemBase::STATUS_SKULL, ItemBase::STATUS_STUCK});
    addAllListeners();
    // The trophy wall's trophy seen from here stays where this wall sees it.
    itemSideTrophy->setAsFixedPosition();
}

bool Room_Living3::checkStrangeKeysTaken() const {
    return springKey->taken() && lemons->status() == ItemBase::STATUS_TAKEN;
}

void Room_Living3::onBirdPerched() { balconyView->onBirdPerched(); }

void Room_Living3::onVioletTaken() { balconyView->onVioletTaken(); }

void Room_Living3::onPlantPotStatusChanged(const std::string& newStatus) {
    balconyView->onPlantHolderStatusChanged(newStatus);
}
