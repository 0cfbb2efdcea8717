/*
 * Ties the arrows of the living room and its side views to their targets by passing a clip, a room
 * id and a direction to BaseRoomMover. The walls form a ring, with left going 1, 2, 3, 4 and back
 * to 1, and right the reverse. Up leads from each wall to the table, and down from a wall leads
 * out to the bedroom, the safe, the balcony or the kitchen. MoverLiving2L1 is the one class here
 * that also touches its clip.
 */
#include "view/rooms/movers/LivingRoomMovers.h"

#include "model/DirectionsData.h"
#include "model/RoomsData.h"

MoverLiving1L2::MoverLiving1L2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_2, DirectionsData::DIRECTION_LEFT) {}

// The ring wraps here: right from wall 1 is wall 4, and MoverLiving4Liv1 undoes it with left.
MoverLiving1L4::MoverLiving1L4(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_4, DirectionsData::DIRECTION_RIGHT) {}

MoverLiving1Table::MoverLiving1Table(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TABLE, DirectionsData::DIRECTION_UP) {}

MoverLiving2L1::MoverLiving2L1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_1, DirectionsData::DIRECTION_RIGHT) {
    // Runs once, at construction, and the class has no reset() of its own to repeat it. It
    // dereferences the clip, which therefore must not be null.
    clip->gotoAndStop(1);
}

MoverLiving2L3::MoverLiving2L3(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_3, DirectionsData::DIRECTION_LEFT) {}

MoverLiving2Tab::MoverLiving2Tab(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TABLE, DirectionsData::DIRECTION_UP) {}

MoverLiving2Bed1::MoverLiving2Bed1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_1, DirectionsData::DIRECTION_DOWN) {}

MoverLiving2Safe::MoverLiving2Safe(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_SAFE, DirectionsData::DIRECTION_DOWN) {}

MoverLiving3L2::MoverLiving3L2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_2, DirectionsData::DIRECTION_RIGHT) {}

MoverLiving3L4::MoverLiving3L4(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_4, DirectionsData::DIRECTION_LEFT) {}

MoverLiving3Tab::MoverLiving3Tab(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TABLE, DirectionsData::DIRECTION_UP) {}

MoverLiving3Balc::MoverLiving3Balc(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BALCONY, DirectionsData::DIRECTION_DOWN) {}

MoverLiving4Liv1::MoverLiving4Liv1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_1, DirectionsData::DIRECTION_LEFT) {}

MoverLiving4Liv3::MoverLiving4Liv3(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_3, DirectionsData::DIRECTION_RIGHT) {}

MoverLiving4Tab::MoverLiving4Tab(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TABLE, DirectionsData::DIRECTION_UP) {}

// Enters the kitchen at kitchen_1, while MoverKitchen3Liv2 leaves it from kitchen_3 for living_2,
// so a trip through the kitchen that starts on living_4 ends on another wall.
MoverLiving4Kit1::MoverLiving4Kit1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_KITCHEN_1, DirectionsData::DIRECTION_DOWN) {}

// The wall is fixed by the class and does not depend on where the player came from: going up from
// living_3 and then following this arrow ends on living_1.
MoverTableL1::MoverTableL1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_1, DirectionsData::DIRECTION_DOWN) {}

MoverTableL2::MoverTableL2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_2, DirectionsData::DIRECTION_DOWN) {}

MoverTableL4::MoverTableL4(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_4, DirectionsData::DIRECTION_DOWN) {}

// Slides up once more, so wall to table to table_under is up twice, and MoverUnderTableT takes
// back only the second step.
MoverTableUT::MoverTableUT(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TABLE_UNDER, DirectionsData::DIRECTION_UP) {}

MoverUnderTableT::MoverUnderTableT(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TABLE, DirectionsData::DIRECTION_DOWN) {}

// The target is ROOMID_LIVING_2, the wall whose MoverLiving2Safe leads down to the safe, so this
// arrow is that one's exact return.
MoverSafeL1::MoverSafeL1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_2, DirectionsData::DIRECTION_UP) {}

MoverBalconyL1::MoverBalconyL1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_1, DirectionsData::DIRECTION_UP) {}
