#pragma once
// Builds the views of the game screen once, on the game page's art, and
// registers them with the rooms manager in the order of model/RoomsList.h
// (which is their order in the saved game).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/RoomsData.h"
#include "model/RoomsList.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"

class BaseRoom;
class RoomsManager;

#define ORVENNE_DECLARE_ROOM(Class, field, NAME, id) class Room_##Class;
ORVENNE_ROOMS(ORVENNE_DECLARE_ROOM)
#undef ORVENNE_DECLARE_ROOM

// The views, typed, for the game page's own links between them. Only the
// views are declared here: a file reaching into one view includes its header.
struct GameRooms {
    GameRooms();
    GameRooms(GameRooms&&) noexcept;
    GameRooms& operator=(GameRooms&&) noexcept;
    ~GameRooms();

#define ORVENNE_ROOM_FIELD(Class, field, NAME, id) Room_##Class* field = nullptr;
    ORVENNE_ROOMS(ORVENNE_ROOM_FIELD)
#undef ORVENNE_ROOM_FIELD

    // All of them, in the rooms manager's order.
    std::vector<BaseRoom*> all() const;

private:
    friend class RoomsFactory;
    // Owns the views, in the list's order; the last built goes first.
    std::vector<std::unique_ptr<BaseRoom>> _owned;
};

// Where the factory builds a view: each view's own file instantiates
// buildRoom (view/rooms/BuildRoom.h) for its class, so that the factory
// needs no view's header.
class RoomSite {
public:
    RoomSite(platform::Clip& holder, const platform::ArtLibrary& art, std::vector<std::unique_ptr<BaseRoom>>& owned)
        : _holder(holder), _art(art), _owned(owned) {}
    // The child of that name of the holder; on a bare holder, one built from the symbol.
    platform::Clip* clipFor(const std::string& instanceName, const std::string& symbol);
    void own(std::unique_ptr<BaseRoom> room);

private:
    platform::Clip& _holder;
    const platform::ArtLibrary& _art;
    std::vector<std::unique_ptr<BaseRoom>>& _owned;
};

template <class Room>
Room* buildRoom(RoomSite& site, const std::string& instanceName);

class RoomsFactory {
public:
    // The views' instance names in the game page's art, in the rooms manager's order.
    static const std::array<std::string, RoomsData::ROOM_COUNT>& instanceNames();
    // Binds each view to the child of that name of `holder`. A holder drawn by
    // the art must place them all (an error naming both otherwise); on a bare
    // holder a view is built from its symbol in `art` and added on top.
    static GameRooms build(platform::Clip& holder, const platform::ArtLibrary& art = platform::ArtLibrary::shared());
    // addRoom for each, in order.
    static void registerAll(const GameRooms& rooms, RoomsManager& roomsManager);
};
