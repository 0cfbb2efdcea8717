/*
 * Builds every view named in the ORVENNE_ROOMS list on a clip of the holder and gathers them in a
 * GameRooms, which owns them and also offers each one as a typed pointer. The same list yields the
 * instance names and the order of construction, and registration walks the owned views in that
 * order, so a change to the list's order changes all three together.
 */
#include "view/rooms/RoomsFactory.h"

#include "control/RoomsManager.h"
#include "view/BaseRoom.h"

platform::Clip* RoomSite::clipFor(const std::string& instanceName, const std::string& symbol) {
    // The game page's art places every view; a bare holder gets them built.
    platform::Clip* clip = _holder.symbol() ? _holder.child(instanceName) : _holder.findChild(instanceName);
    // Reached with a null clip only on the findChild path of a bare holder: a child already there
    // is reused, and art is instantiated just for the ones that are absent.
    if (!clip) clip = _holder.addChild(_art.instantiate(symbol, instanceName));
    return clip;
}

void RoomSite::own(std::unique_ptr<BaseRoom> room) { _owned.push_back(std::move(room)); }

// These members are defaulted here and not in the header because destroying a unique_ptr<BaseRoom>
// needs the complete class, which the header only declares.
GameRooms::GameRooms() = default;
GameRooms::GameRooms(GameRooms&&) noexcept = default;
GameRooms& GameRooms::operator=(GameRooms&&) noexcept = default;

// Pops from the back because the standard leaves a vector's own destruction order open: views
// built as A, B, C go as C, B, A.
GameRooms::~GameRooms() {
    while (!_owned.empty()) _owned.pop_back();
}

std::vector<BaseRoom*> GameRooms::all() const {
    std::vector<BaseRoom*> rooms;
    for (const auto& room : _owned) rooms.push_back(room.get());
    return rooms;
}

const std::array<std::string, RoomsData::ROOM_COUNT>& RoomsFactory::instanceNames() {
#define ORVENNE_ROOM_NAME(Class, field, NAME, id) #field,
    // More list entries than ROOM_COUNT fail to compile, while fewer would leave empty names at
    // the end.
    static const std::array<std::string, RoomsData::ROOM_COUNT> names = {ORVENNE_ROOMS(ORVENNE_ROOM_NAME)};
#undef ORVENNE_ROOM_NAME
    return names;
}

GameRooms RoomsFactory::build(platform::Clip& holder, const platform::ArtLibrary& art) {
    GameRooms rooms;
    // The site refers to this very vector, so views handed to own() already belong to rooms; if a
    // later one throws, they are destroyed with it, last first.
    RoomSite site(holder, art, rooms._owned);
#define ORVENNE_BUILD_ROOM(Class, field, NAME, id) rooms.field = buildRoom<Room_##Class>(site, #field);
    ORVENNE_ROOMS(ORVENNE_BUILD_ROOM)
#undef ORVENNE_BUILD_ROOM
    return rooms;
}

void RoomsFactory::registerAll(const GameRooms& rooms, RoomsManager& roomsManager) {
    for (BaseRoom* room : rooms.all()) roomsManager.addRoom(room);
}
