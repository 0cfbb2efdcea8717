#pragma once
// The ids of the views, and how many there are, from the one list of them.
#include <cstddef>
#include <string>

#include "model/RoomsList.h"

class RoomsData {
public:
    RoomsData() = delete;

#define ORVENNE_ROOM_ID(Class, field, NAME, id) inline static const std::string ROOMID_##NAME = id;
    ORVENNE_ROOMS(ORVENNE_ROOM_ID)
#undef ORVENNE_ROOM_ID

#define ORVENNE_ROOM_ONE(...) +1
    static constexpr std::size_t ROOM_COUNT = 0 ORVENNE_ROOMS(ORVENNE_ROOM_ONE);
#undef ORVENNE_ROOM_ONE
};
