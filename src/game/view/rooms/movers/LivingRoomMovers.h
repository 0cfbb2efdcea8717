/*
 * Declares one class per arrow, so that a view picks a destination by choosing a type and passes
 * nothing but the clip. None of the classes holds state or overrides a method, so they differ
 * solely in what their constructors do. A new arrow needs its class here and a constructor in the
 * .cpp naming a room id and a direction.
 */
#pragma once
// The arrows of the living room's walls, the card table, the space under it,
// the seasons safe and the balcony.
// Each fixes the view it leads to and the way the views slide.
#include "platform/Clip.h"
#include "view/BaseRoomMover.h"

// living_1
class MoverLiving1L2 : public BaseRoomMover {
public:
    explicit MoverLiving1L2(platform::Clip* clip);
};

class MoverLiving1L4 : public BaseRoomMover {
public:
    explicit MoverLiving1L4(platform::Clip* clip);
};

class MoverLiving1Table : public BaseRoomMover {
public:
    // Shares its target and its upward slide with MoverLiving2Tab, MoverLiving3Tab and
    // MoverLiving4Tab; they stay separate types, one per wall.
    explicit MoverLiving1Table(platform::Clip* clip);
};

// living_2
// Holds still on its first frame.
class MoverLiving2L1 : public BaseRoomMover {
public:
    // The extra step beyond the base constructor is why this one needs a clip that can be
    // dereferenced at once.
    explicit MoverLiving2L1(platform::Clip* clip);
};

class MoverLiving2L3 : public BaseRoomMover {
public:
    explicit MoverLiving2L3(platform::Clip* clip);
};

class MoverLiving2Tab : public BaseRoomMover {
public:
    explicit MoverLiving2Tab(platform::Clip* clip);
};

class MoverLiving2Bed1 : public BaseRoomMover {
public:
    // Leads to bedroom_1. The bedroom's arrow back to the living room sits on bedroom_3 and ends
    // on living_4, so the round trip changes walls.
    explicit MoverLiving2Bed1(platform::Clip* clip);
};

class MoverLiving2Safe : public BaseRoomMover {
public:
    // Slides down into the safe, and MoverSafeL1 slides up to return to this same wall.
    explicit MoverLiving2Safe(platform::Clip* clip);
};

// living_3
class MoverLiving3L2 : public BaseRoomMover {
public:
    explicit MoverLiving3L2(platform::Clip* clip);
};

class MoverLiving3L4 : public BaseRoomMover {
public:
    explicit MoverLiving3L4(platform::Clip* clip);
};

class MoverLiving3Tab : public BaseRoomMover {
public:
    explicit MoverLiving3Tab(platform::Clip* clip);
};

class MoverLiving3Balc : public BaseRoomMover {
public:
    explicit MoverLiving3Balc(platform::Clip* clip);
};

// living_4
class MoverLiving4Liv1 : public BaseRoomMover {
public:
    explicit MoverLiving4Liv1(platform::Clip* clip);
};

class MoverLiving4Liv3 : public BaseRoomMover {
public:
    explicit MoverLiving4Liv3(platform::Clip* clip);
};

class MoverLiving4Tab : public BaseRoomMover {
public:
    explicit MoverLiving4Tab(platform::Clip* clip);
};

class MoverLiving4Kit1 : public BaseRoomMover {
public:
    explicit MoverLiving4Kit1(platform::Clip* clip);
};

// table
class MoverTableL1 : public BaseRoomMover {
public:
    // With MoverTableL2 and MoverTableL4 this gives the table a separate arrow for each of three
    // walls, all sliding down, the opposite of the way in.
    explicit MoverTableL1(platform::Clip* clip);
};

class MoverTableL2 : public BaseRoomMover {
public:
    explicit MoverTableL2(platform::Clip* clip);
};

class MoverTableL4 : public BaseRoomMover {
public:
    explicit MoverTableL4(platform::Clip* clip);
};

class MoverTableUT : public BaseRoomMover {
public:
    explicit MoverTableUT(platform::Clip* clip);
};

// table_under
class MoverUnderTableT : public BaseRoomMover {
public:
    // Returns to the table and not to a wall; reaching a wall from here takes a second arrow, such
    // as MoverTableL1.
    explicit MoverUnderTableT(platform::Clip* clip);
};

// safe
class MoverSafeL1 : public BaseRoomMover {
public:
    explicit MoverSafeL1(platform::Clip* clip);
};

// balcony
class MoverBalconyL1 : public BaseRoomMover {
public:
    explicit MoverBalconyL1(platform::Clip* clip);
};
