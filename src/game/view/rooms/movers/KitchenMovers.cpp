/*
 * Defines the arrows of the kitchen views, each handing its clip, target and slide direction to
 * BaseRoomMover. Left leads from kitchen_2 through kitchen_3 to kitchen_1 and right leads back,
 * while the direct link between kitchen_1 and kitchen_2 slides up both ways. Only
 * MoverKitchen3Kit1 also sets the frame of its clip, once when built and again on every reset().
 */
#include "view/rooms/movers/KitchenMovers.h"

#include "model/DirectionsData.h"
#include "model/RoomsData.h"
#include "platform/ArtLibrary.h"

MoverKitchen1Kit2::MoverKitchen1Kit2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_KITCHEN_2, DirectionsData::DIRECTION_UP) {}

MoverKitchen1Kit3::MoverKitchen1Kit3(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_KITCHEN_3, DirectionsData::DIRECTION_RIGHT) {}

MoverKitchen1Cupb::MoverKitchen1Cupb(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_CUPBOARD, DirectionsData::DIRECTION_DOWN) {}

MoverKitchen2Kit1::MoverKitchen2Kit1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_KITCHEN_1, DirectionsData::DIRECTION_UP) {}

MoverKitchen2Kit3::MoverKitchen2Kit3(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_KITCHEN_3, DirectionsData::DIRECTION_LEFT) {}

MoverKitchen3Kit1::MoverKitchen3Kit1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_KITCHEN_1, DirectionsData::DIRECTION_LEFT) {
    // Names both labels although this class itself shows only "closed"; a further picture for this
    // arrow would need its label added here. The clip is dereferenced, so it must not be null.
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened"});
    clip->gotoAndStop("closed");
}

void MoverKitchen3Kit1::reset() {
    // The override replaces the base's reset(), so the shared part has to be called by hand. The
    // label is set after it, so "closed" is what the clip ends up showing.
    resetBase();
    clip()->gotoAndStop("closed");
}

MoverKitchen3Kit2::MoverKitchen3Kit2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_KITCHEN_2, DirectionsData::DIRECTION_RIGHT) {}

MoverKitchen3Liv2::MoverKitchen3Liv2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_LIVING_2, DirectionsData::DIRECTION_DOWN) {}

MoverWasherKit2::MoverWasherKit2(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_KITCHEN_2, DirectionsData::DIRECTION_DOWN) {}

// The exact return of MoverKitchen1Cupb: down into the cupboard, up out of it.
MoverCabinetKitchen1::MoverCabinetKitchen1(platform::Clip* clip)
    : BaseRoomMover(clip, RoomsData::ROOMID_KITCHEN_1, DirectionsData::DIRECTION_UP) {}
