/*
 * Defines the arrows purely as constructors that pass a clip, a target room id and a slide
 * direction to BaseRoomMover. The four bedroom walls form a ring: DIRECTION_LEFT goes 1, 2, 3, 4
 * and back to 1, and DIRECTION_RIGHT goes the other way. DIRECTION_DOWN leaves for the living
 * room, the bathroom, the curtain view or the bedroom, and DIRECTION_UP comes back from the safe
 * and the curtain. When one direction changes, its opposite arrow must change too, or the two
 * slides no longer mirror each other.
 */
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

#include "model/DirectionsData.h"
#include "model/RoomsData.h"

MoverBedroom1Bed2::MoverBedroom1Bed2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_2, DirectionsData::DIRECTION_LEFT) {}

MoverBedroom1Bed4::MoverBedroom1Bed4(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_4, DirectionsData::DIRECTION_RIGHT) {}

MoverBedroom2Bed1::MoverBedroom2Bed1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_1, DirectionsData::DIRECTION_RIGHT) {}

MoverBedroom2Bed3::MoverBedroom2Bed3(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_3, DirectionsData::DIRECTION_LEFT) {}

MoverBedroom3Bed2::MoverBedroom3Bed2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_2, DirectionsData::DIRECTION_RIGHT) {}

MoverBedroom3Bed4::MoverBedroom3Bed4(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_4, DirectionsData::DIRECTION_LEFT) {}

// Not the reverse of the way in: MoverLiving2Bed1 goes from living_2 to bedroom_1, while this one
// goes from bedroom_3 to living_4. Both slide down.
MoverBedroom3Liv4::MoverBedroom3Liv4(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_4, DirectionsData::DIRECTION_DOWN) {}

MoverBedroom4Bed1::MoverBedroom4Bed1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_1, DirectionsData::DIRECTION_LEFT) {}

MoverBedroom4Bed3::MoverBedroom4Bed3(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_3, DirectionsData::DIRECTION_RIGHT) {}

// The bathroom views go by ROOMID_TOILET_ ids, so Bat1 in a class name stands for ROOMID_TOILET_1
// and Bat2 for ROOMID_TOILET_2.
MoverBedroom4Bat1::MoverBedroom4Bat1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TOILET_1, DirectionsData::DIRECTION_DOWN) {}

MoverSafe2Bed2::MoverSafe2Bed2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_2, DirectionsData::DIRECTION_UP) {}

MoverBathroom1Bat2::MoverBathroom1Bat2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TOILET_2, DirectionsData::DIRECTION_RIGHT) {}

// The target is ROOMID_TOILET_UP, yet the slide is down; MoverCurtainBat1 slides up to return.
MoverBathroom1Curt::MoverBathroom1Curt(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TOILET_UP, DirectionsData::DIRECTION_DOWN) {}

MoverBathroom2Bat1::MoverBathroom2Bat1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TOILET_1, DirectionsData::DIRECTION_LEFT) {}

MoverBathroom2Bed2::MoverBathroom2Bed2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_BEDROOM_2, DirectionsData::DIRECTION_DOWN) {}

MoverCurtainBat1::MoverCurtainBat1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_TOILET_1, DirectionsData::DIRECTION_UP) {}
