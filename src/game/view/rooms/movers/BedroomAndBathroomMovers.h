/*
 * Gives each arrow a class of its own, so whoever creates one supplies only the clip and cannot
 * mix up target and direction. The classes add no fields and override nothing, which leaves all
 * behaviour after construction to BaseRoomMover. Being explicit, the constructors keep a Clip
 * pointer from turning silently into an arrow.
 */
#pragma once
// The arrows of the bedroom's walls, the final safe and the bathroom.
// Each fixes the view it leads to and the way the views slide.
#include "platform/Clip.h"
#include "view/BaseRoomMover.h"

// room_1
class MoverBedroom1Bed2 : public BaseRoomMover {
public:
    explicit MoverBedroom1Bed2(platform::Clip* clip);
};

class MoverBedroom1Bed4 : public BaseRoomMover {
public:
    // Together with MoverBedroom4Bed1 this closes the ring: right from wall 1 gives wall 4, and
    // left from wall 4 gives wall 1.
    explicit MoverBedroom1Bed4(platform::Clip* clip);
};

// room_2
class MoverBedroom2Bed1 : public BaseRoomMover {
public:
    explicit MoverBedroom2Bed1(platform::Clip* clip);
};

class MoverBedroom2Bed3 : public BaseRoomMover {
public:
    explicit MoverBedroom2Bed3(platform::Clip* clip);
};

// room_3
class MoverBedroom3Bed2 : public BaseRoomMover {
public:
    explicit MoverBedroom3Bed2(platform::Clip* clip);
};

class MoverBedroom3Bed4 : public BaseRoomMover {
public:
    explicit MoverBedroom3Bed4(platform::Clip* clip);
};

class MoverBedroom3Liv4 : public BaseRoomMover {
public:
    explicit MoverBedroom3Liv4(platform::Clip* clip);
};

// room_4
class MoverBedroom4Bed1 : public BaseRoomMover {
public:
    explicit MoverBedroom4Bed1(platform::Clip* clip);
};

class MoverBedroom4Bed3 : public BaseRoomMover {
public:
    explicit MoverBedroom4Bed3(platform::Clip* clip);
};

class MoverBedroom4Bat1 : public BaseRoomMover {
public:
    // Starts a loop that does not retrace itself: bedroom_4 to toilet_1, on to toilet_2, and out
    // through MoverBathroom2Bed2 to bedroom_2.
    explicit MoverBedroom4Bat1(platform::Clip* clip);
};

// safe2
class MoverSafe2Bed2 : public BaseRoomMover {
public:
    explicit MoverSafe2Bed2(platform::Clip* clip);
};

// toilet_1
class MoverBathroom1Bat2 : public BaseRoomMover {
public:
    // Mirrored by MoverBathroom2Bat1, so going to toilet_2 and back slides right, then left.
    explicit MoverBathroom1Bat2(platform::Clip* clip);
};

class MoverBathroom1Curt : public BaseRoomMover {
public:
    explicit MoverBathroom1Curt(platform::Clip* clip);
};

// toilet_2
class MoverBathroom2Bat1 : public BaseRoomMover {
public:
    explicit MoverBathroom2Bat1(platform::Clip* clip);
};

class MoverBathroom2Bed2 : public BaseRoomMover {
public:
    explicit MoverBathroom2Bed2(platform::Clip* clip);
};

// toilet_up
class MoverCurtainBat1 : public BaseRoomMover {
public:
    explicit MoverCurtainBat1(platform::Clip* clip);
};
