/*
 * Builds the closet wall and links its objects: a signal from one makes a handler of the room
 * change the state of another. Moving the robe frees the extinguisher, while the respirator
 * governs both the piranha and the closet key. Talks to the piranha are passed on to whoever
 * listens to the room.
 */
#include "view/rooms/Room_Bedroom1.h"

#include "model/RoomsData.h"
#include "view/rooms/BuildRoom.h"

Room_Bedroom1::Room_Bedroom1(platform::Clip* clip) : BaseRoom(clip, RoomsData::ROOMID_BEDROOM_1) {
    // The order of both lists is the saved game's.
    itemClosetDoors = pushItem<Item_ClosetDoors>("itemClosetDoors");
    itemRobe = pushItem<Item_Robe>("itemRobe");
    itemPiranha = pushItem<Item_Piranha>("itemPiranha");
    itemRespirator = pushItem<Item_Respirator>("itemRespirator");
    itemClosetKey = pushItem<Item_ClosetKey>("itemClosetKey");
    itemExtinguisher = pushItem<Item_Extinguisher>("itemExtinguisher");
    itemCloset = pushItem<Item_Closet>("itemCloset");
    itemSidePadlockDebris = pushItem<Item_PadlockDebris>("itemSidePadlockDebris");
    itemSidePadlock = pushItem<Item_PadlockSide>("itemSidePadlock");
    itemSideChest = pushItem<Item_SideChest>("itemSideChest");
    itemFishbowl = pushItem<Item_Fishbowl>("itemFishbowl");
    moverBedroom2 = pushMover<MoverBedroom1Bed2>("moverBedroom2");
    moverBedroom4 = pushMover<MoverBedroom1Bed4>("moverBedroom4");
    addAllListeners();

    // The pointers are null until pushItem has filled them, so the handlers are connected last.
    itemRobe->signalOnRobeMoved.add(this, &Room_Bedroom1::onRobeMoved);
    itemRespirator->signalOnBlocked.add(this, &Room_Bedroom1::onRespiratorBlocked);
    itemRespirator->signalOnUnblocked.add(this, &Room_Bedroom1::onRespiratorUnblocked);
    itemPiranha->signalOnShouldCheckAnimalsTalkedTo.add(this, &Room_Bedroom1::onPiranhaTalkedTo);
}

void Room_Bedroom1::onRobeMoved() { itemExtinguisher->status(ItemBase::STATUS_PICKABLE); }

// The fish and the key change together: the key can be picked up only from here on, and
// onRespiratorUnblocked takes back both changes.
void Room_Bedroom1::onRespiratorBlocked() {
    itemPiranha->kill();
    itemClosetKey->status(ItemBase::STATUS_PICKABLE);
}

void Room_Bedroom1::onRespiratorUnblocked() {
    itemPiranha->awake();
    // A key already taken stays in the bag.
    itemClosetKey->status(ItemBase::STATUS_NORMAL);
}

// Relayed, so that listeners need to know the room and not the piranha.
void Room_Bedroom1::onPiranhaTalkedTo() { signalOnShouldCheckAnimalsTalkedTo.dispatch(); }

template Room_Bedroom1* buildRoom<Room_Bedroom1>(RoomSite&, const std::string&);
