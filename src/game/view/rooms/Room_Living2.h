#pragma once
// The safe wall of the living room ("living_2"): the door to the bedrooms, the chest of
// drawers, the painting over the wall safe, and the copies of the seasons safe's locks,
// compartment doors and slots and of the entrance wall's clock.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/BalconyItems.h"
#include "view/items/Living2Items.h"
#include "view/items/Safe1Items.h"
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
    Item_DoorLiving2Bed1* itemDoor = nullptr;
    Item_Living2Mirror* itemMirrorCorner = nullptr;
    Item_Living2DrawerTop* itemDrawerTop = nullptr;
    Item_Living2DrawerBottom* itemDrawerBottom = nullptr;
    Item_ClockKey* itemClockKey = nullptr;
    Item_KitchenKey* itemKitchenKey = nullptr;
    Item_Living2Painting* itemPainting = nullptr;
    Item_Living2Safe* itemSafe = nullptr;
    Item_BedroomKey* itemBedroomKey = nullptr;
    Item_Living2Clock* itemSideClock = nullptr;
    Item_Living2ClockDoor* itemSideClockDoor = nullptr;
    // The balcony's violet in the spring slot, as a picture: it takes no taps.
    Item_Violet* itemSafeSlot1 = nullptr;
    ItemLiving2Safe_Slot3* itemSafeSlot3 = nullptr;
    ItemLiving2Safe_Slot4* itemSafeSlot4 = nullptr;
    // The seasons safe's locks of spring, summer, fall and winter, as pictures.
    Item_Safe1SpringLock* itemSafeLock1 = nullptr;
    Item_Safe1SummerLock* itemSafeLock2 = nullptr;
    Item_Safe1FallLock* itemSafeLock3 = nullptr;
    Item_Safe1WinterLock* itemSafeLock4 = nullptr;
    ItemLiving2Safe_Cover1* itemSafeCover1 = nullptr;
    ItemLiving2Safe_Cover2* itemSafeCover2 = nullptr;
    ItemLiving2Safe_Cover3* itemSafeCover3 = nullptr;
    ItemLiving2Safe_Cover4* itemSafeCover4 = nullptr;
    ItemLiving2Safe_CoverBack* itemSafeSlotsBack = nullptr;
    Item_SunBeamLiving2_1* sunBeam1 = nullptr;
    Item_SunBeamLiving2_2* sunBeam2 = nullptr;
    MoverLiving2L1* moverLiving1 = nullptr;
    MoverLiving2L3* moverLiving3 = nullptr;
    MoverLiving2Tab* moverTable = nullptr;
    MoverLiving2Bed1* moverBedroom1 = nullptr;
    MoverLiving2Safe* moverSafe = nullptr;

private:
    void onTopDrawerOpened();
    void onTopDrawerClosed();
    void onBottomDrawerOpened();
    void onBottomDrawerClosed();
    void onDoorOpened();
    void onDoorClosed();
    void onPaintingMovedAway();
    void onPaintingHang();
    void onMirrorPlaced();
};
