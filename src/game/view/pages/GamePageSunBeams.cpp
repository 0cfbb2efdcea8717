// The sunbeam: from the silver dish on the balcony through the window, off
// the trophy, the mirror on the painting and the mirror on the peg, to the
// summer slot of the seasons safe or to the matchbox in the dark kitchen
// corner. The path keeps no state of its own: each recompute starts from the
// dark and lights what the objects on the way let through.
#include "platform/ArtNeeds.h"
#include "platform/Debug.h"
#include "view/pages/GamePage.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Kitchen1.h"
#include "view/rooms/Room_Kitchen2.h"
#include "view/rooms/Room_Kitchen3.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Living4.h"
#include "view/rooms/Room_Safe1.h"

namespace {

void show(RoomItemBase* segment) { segment->hidden(false); }

void show(RoomItemBase* segment, const std::string& status) {
    segment->status(status);
    segment->hidden(false);
}

}  // namespace

void GamePage::needSunBeamLabels() const {
    using platform::ArtNeeds;
    using I = ItemBase;
    ArtNeeds::needLabels(*roomBalcony->itemSunbeam->clip(),
                         {I::STATUS_POSITION1, I::STATUS_POSITION2, I::STATUS_POSITION3});
    ArtNeeds::needLabels(*roomLiving3->sunBeam1->clip(), {I::STATUS_POSITION1, I::STATUS_POSITION2, I::STATUS_POSITION3,
                                                          I::STATUS_POSITION4, I::STATUS_POSITION5});
    ArtNeeds::needLabels(*roomLiving2->sunBeam1->clip(), {I::STATUS_POSITION1, I::STATUS_POSITION2});
    for (const RoomItemBase* segment : std::initializer_list<const RoomItemBase*>{
             roomLiving4->sunbeam1A, roomLiving4->sunbeam1C, roomLiving4->sunbeam2C, roomKitchen3->itemSunbeam2,
             roomKitchen2->sunbeam1})
        ArtNeeds::needLabels(*segment->clip(), {I::STATUS_SHORT, I::STATUS_LONG});
    ArtNeeds::needLabels(*roomKitchen3->itemSunbeam1->clip(), {I::STATUS_SHORT, I::STATUS_LONG, I::STATUS_LONGER});
    ArtNeeds::needLabels(*roomKitchen1->itemMatchbox->clip(), {I::STATUS_DARK, I::STATUS_PICKABLE});
}

void GamePage::updateSunBeams() {
    // The segments by their place along the path.
    RoomItemBase* const beam1 = roomBalcony->itemSunbeam;
    RoomItemBase* const beam2 = roomLiving3->sunBeam1;
    RoomItemBase* const beam3 = roomLiving4->sunbeam1A;
    RoomItemBase* const beam4 = roomLiving4->sunbeam1B;
    RoomItemBase* const beam5 = roomLiving4->sunbeam1C;
    RoomItemBase* const beam6 = roomLiving4->sunbeam2A;
    RoomItemBase* const beam7 = roomLiving4->sunbeam2B;
    RoomItemBase* const beam8 = roomLiving4->sunbeam2C;
    RoomItemBase* const beam9 = roomLiving2->sunBeam1;
    RoomItemBase* const beam10 = roomLiving2->sunBeam2;
    RoomItemBase* const beam11 = roomLiving1->itemSunBeam;
    RoomItemBase* const beam12 = roomKitchen3->itemSunbeam1;
    RoomItemBase* const beam13 = roomKitchen3->itemSunbeam2;
    RoomItemBase* const beam14 = roomKitchen2->sunbeam1;
    RoomItemBase* const beam15 = roomKitchen2->sunbeam2;
    RoomItemBase* const beam16 = roomKitchen1->sunbeam;
    RoomItemBase* const beam17 = roomSafe1->itemSunbeam;
    RoomItemBase* const matchbox = roomKitchen1->itemMatchbox;

    for (RoomItemBase* segment : {beam1, beam2, beam3, beam4, beam5, beam6, beam7, beam8, beam9, beam10, beam11, beam12,
                                  beam13, beam14, beam15, beam16})
        segment->hidden(true);
    matchbox->status(ItemBase::STATUS_DARK);
    beam17->hidden(true);

    const Item_SatelliteDish& dish = *roomBalcony->itemSatelliteDish;
    if (!dish.painted) return;
    const std::string dishPosition = dish.status();
    show(beam1);
    beam1->status(dishPosition);
    // Open or jammed, the blinds let the light in.
    if (roomLiving3->balconyBlinds->status() == ItemBase::STATUS_CLOSED) return;

    const int base = roomLiving4->itemTrophy->position;
    const std::string& plate = roomLiving4->itemTrophy->status();

    if (dishPosition == ItemBase::STATUS_POSITION1) {
        show(beam2, ItemBase::STATUS_POSITION5);
        if (base == 1) {
            show(beam5, ItemBase::STATUS_LONG);
        } else if (plate == ItemBase::STATUS_RUSTY) {
            show(beam5, ItemBase::STATUS_SHORT);
        } else if (plate == ItemBase::STATUS_SHINY) {
            // Off the shiny plate onto the summer slot.
            show(beam5, ItemBase::STATUS_SHORT);
            show(beam7);
            show(beam9, ItemBase::STATUS_POSITION2);
            show(beam17);
        } else if (plate == ItemBase::STATUS_NONE) {
            show(beam5, ItemBase::STATUS_LONG);
        }
        return;
    }
    if (dishPosition == ItemBase::STATUS_POSITION2) {
        show(beam2, ItemBase::STATUS_POSITION4);
        show(beam4);
        return;
    }
    if (dishPosition != ItemBase::STATUS_POSITION3) {
        platform::debugLine("something is wrong with the position of the satellite dish");
        return;
    }

    if (base == 2) {
        show(beam2, ItemBase::STATUS_POSITION1);
        show(beam3, ItemBase::STATUS_LONG);
        return;
    }
    if (plate == ItemBase::STATUS_RUSTY) {
        show(beam2, ItemBase::STATUS_POSITION2);
        show(beam3, ItemBase::STATUS_SHORT);
        return;
    }
    if (plate == ItemBase::STATUS_NONE) {
        show(beam2, ItemBase::STATUS_POSITION1);
        show(beam3, ItemBase::STATUS_LONG);
        return;
    }
    if (plate != ItemBase::STATUS_SHINY) return;

    // Off the shiny plate at place 1 towards the painting.
    show(beam2, ItemBase::STATUS_POSITION3);
    show(beam3, ItemBase::STATUS_SHORT);
    show(beam6);
    show(beam9, ItemBase::STATUS_POSITION1);
    if (roomLiving2->itemPainting->status() != ItemBase::STATUS_NORMAL ||
        roomLiving2->itemMirrorCorner->status() != ItemBase::STATUS_PLACED)
        return;

    // Off the mirror in the painting's corner, back across the room to the kitchen door.
    show(beam10);
    show(beam11);
    if (roomLiving4->itemDoor->status() != ItemBase::STATUS_OPENED) {
        show(beam8, ItemBase::STATUS_SHORT);
        return;
    }
    show(beam8, ItemBase::STATUS_LONG);
    show(beam12);
    if (roomKitchen3->itemCabinetDoor->status() == ItemBase::STATUS_OPENED) {
        beam12->status(ItemBase::STATUS_SHORT);
        return;
    }
    beam12->status(ItemBase::STATUS_LONGER);
    show(beam14);
    beam14->status(ItemBase::STATUS_LONG);
    if (roomKitchen2->itemPeg->status() != ItemBase::STATUS_MIRROR) return;

    // Off the mirror on the peg into the dark corner.
    beam12->status(ItemBase::STATUS_LONG);
    show(beam13);
    beam13->status(roomKitchen1->itemCabinetDoor1->status() == ItemBase::STATUS_OPENED ? ItemBase::STATUS_SHORT
                                                                                       : ItemBase::STATUS_LONG);
    beam14->status(ItemBase::STATUS_SHORT);
    show(beam15);
    show(beam16);
    matchbox->status(ItemBase::STATUS_PICKABLE);
}
