#pragma once
// The arrows of the kitchen's walls, the cupboard and the washer's side panel.
// Each fixes the view it leads to and the way the views slide.
#include "platform/Clip.h"
#include "view/BaseRoomMover.h"

// kitchen_1
class MoverKitchen1Kit2 : public BaseRoomMover {
public:
    explicit MoverKitchen1Kit2(platform::Clip* clip);
};

class MoverKitchen1Kit3 : public BaseRoomMover {
public:
    explicit MoverKitchen1Kit3(platform::Clip* clip);
};

class MoverKitchen1Cupb : public BaseRoomMover {
public:
    explicit MoverKitchen1Cupb(platform::Clip* clip);
};

// kitchen_2
class MoverKitchen2Kit1 : public BaseRoomMover {
public:
    explicit MoverKitchen2Kit1(platform::Clip* clip);
};

class MoverKitchen2Kit3 : public BaseRoomMover {
public:
    explicit MoverKitchen2Kit3(platform::Clip* clip);
};

// kitchen_3
// Its picture follows the first cabinet door of kitchen_1: "closed" or "opened".
class MoverKitchen3Kit1 : public BaseRoomMover {
public:
    explicit MoverKitchen3Kit1(platform::Clip* clip);
    // Active again, showing "closed".
    void reset() override;
};

class MoverKitchen3Kit2 : public BaseRoomMover {
public:
    explicit MoverKitchen3Kit2(platform::Clip* clip);
};

class MoverKitchen3Liv2 : public BaseRoomMover {
public:
    explicit MoverKitchen3Liv2(platform::Clip* clip);
};

// washer_pannel
class MoverWasherKit2 : public BaseRoomMover {
public:
    explicit MoverWasherKit2(platform::Clip* clip);
};

// cupboard
class MoverCabinetKitchen1 : public BaseRoomMover {
public:
    explicit MoverCabinetKitchen1(platform::Clip* clip);
};
