#pragma once
// The factory's builder of one view. A view's own file includes this and
// instantiates it for its class, once:
//   template Room_Table* buildRoom<Room_Table>(RoomSite&, const std::string&);
#include <memory>
#include <string>

#include "view/rooms/RoomsFactory.h"

template <class Room>
Room* buildRoom(RoomSite& site, const std::string& instanceName) {
    auto room = std::make_unique<Room>(site.clipFor(instanceName, Room::SYMBOL));
    Room* typed = room.get();
    site.own(std::move(room));
    return typed;
}
