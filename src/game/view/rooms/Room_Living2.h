#pragma once
// The safe wall of the living room ("living_2"): the door to the bedrooms, the chest of
// drawers, the painting over the wall safe, and the copies of the seasons safe's locks,
// compartment doors and slots and of the entrance wall's clock.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Living2Items.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Living2 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Living2";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Living2(platform::Clip* clip);

    // New game: every object and arrow, then the violet copy hidden again and the
    // arrow to the safe back.
    void reset() override;
    // The seasons safe is open: the safe front and its copies go, and so does the arrow to it.
    void setSafeOpened();
    // setSafeOpened(), then the achievement and a save.
    void onSafeOpened();

    // The door to the bedrooms opened or closed.
    platform::Signal<> signalOnDoorOpened;
    platform::Signal<> signalOnDoorClosed;
    // The painting moved, hung back or given the mirror piece.
    platform::Signal<> signalOnMirrorPlacedOnPainting;
    platform::Signal<> signalOnPaintingHang;
    platform::Signal<> signalOnPaintingRemoved;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemDoor = nullptr;
    Item_Living2Mirror* itemMirrorCorner = nullptr;
    RoomItemBase* itemDrawerTop = nullptr;
    RoomItemBase* itemDrawerBottom = nullptr;
    RoomItemBase* itemClockKey = nullptr;
    RoomItemBase* itemKitchenKey = nullptr;
    Item_Living2Painting* itemPainting = nullptr;
    RoomItemBase* itemSafe = nullptr;
    RoomItemBase* itemBedroomKey = nullptr;
    RoomItemBase* itemSideClock = nullptr;
    RoomItemBase* itemSideClockDoor = nullptr;
    RoomItemBase* itemSafeSlot1 = nullptr;
    RoomItemBase* itemSafeSlot3 = nullptr;
    RoomItemBase* itemSafeSlot4 = nullptr;
    RoomItemBase* itemSafeLock1 = nullptr;
    RoomItemBase* itemSafeLock2 = nullptr;
    RoomItemBase* itemSafeLock3 = nullptr;
    RoomItemBase* itemSafeLock4 = nullptr;
    RoomItemBase* itemSafeCover1 = nullptr;
    RoomItemBase* itemSafeCover2 = nullptr;
    RoomItemBase* itemSafeCover3 = nullptr;
    RoomItemBase* itemSafeCover4 = nullptr;
    RoomItemBase* itemSafeSlotsBack = nullptr;
    RoomItemBase* sunBeam1 = nullptr;
    RoomItemBase* sunBeam2 = nullptr;
    MoverLiving2L1* moverLiving1 = nullptr;
    MoverLiving2L3* moverLiving3 = nullptr;
    MoverLiving2Tab* moverTable = nullptr;
    MoverLiving2Bed1* moverBedroom1 = nullptr;
    MoverLiving2Safe* moverSafe = nullptr;

private:
    void onDoorOpened();
    void onDoorClosed();
    void onPaintingMovedAway();
    void onPaintingHang();
    void onMirrorPlaced();
};
