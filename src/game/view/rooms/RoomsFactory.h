#pragma once
// Builds the 21 views of the game screen once, on the game page's art, and
// registers them with the rooms manager in its order (which is their order
// in the saved game).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"

class BaseRoom;
class RoomsManager;
class Room_Balcony;
class Room_Bathroom1;
class Room_Bathroom2;
class Room_Bedroom1;
class Room_Bedroom2;
class Room_Bedroom3;
class Room_Bedroom4;
class Room_BehindWashingMachine;
class Room_Kitchen1;
class Room_Kitchen2;
class Room_Kitchen3;
class Room_KitchenCabinet;
class Room_Living1;
class Room_Living2;
class Room_Living3;
class Room_Living4;
class Room_Safe1;
class Room_Safe2;
class Room_ShowerCurtain;
class Room_Table;
class Room_UnderTable;

// The views, typed, for the game page's own links between them. Only the
// views are declared here: a file reaching into one view includes its header.
struct GameRooms {
    GameRooms();
    GameRooms(GameRooms&&) noexcept;
    GameRooms& operator=(GameRooms&&) noexcept;
    ~GameRooms();

    std::unique_ptr<Room_Living1> roomLiving1;
    std::unique_ptr<Room_Living2> roomLiving2;
    std::unique_ptr<Room_Living3> roomLiving3;
    std::unique_ptr<Room_Living4> roomLiving4;
    std::unique_ptr<Room_Table> roomTable;
    std::unique_ptr<Room_UnderTable> roomUnderTable;
    std::unique_ptr<Room_Safe1> roomSafe1;
    std::unique_ptr<Room_Balcony> roomBalcony;
    std::unique_ptr<Room_Kitchen1> roomKitchen1;
    std::unique_ptr<Room_Kitchen2> roomKitchen2;
    std::unique_ptr<Room_Kitchen3> roomKitchen3;
    std::unique_ptr<Room_BehindWashingMachine> roomBehindWashingMachine;
    std::unique_ptr<Room_KitchenCabinet> roomKitchenCabinet;
    std::unique_ptr<Room_Bedroom1> roomBedroom1;
    std::unique_ptr<Room_Bedroom2> roomBedroom2;
    std::unique_ptr<Room_Bedroom3> roomBedroom3;
    std::unique_ptr<Room_Bedroom4> roomBedroom4;
    std::unique_ptr<Room_Safe2> roomSafe2;
    std::unique_ptr<Room_Bathroom1> roomBathroom1;
    std::unique_ptr<Room_Bathroom2> roomBathroom2;
    std::unique_ptr<Room_ShowerCurtain> roomShowerCurtain;

    // All 21, in the rooms manager's order.
    std::vector<BaseRoom*> all() const;
};

class RoomsFactory {
public:
    // The views' instance names in the game page's art, in the rooms manager's order.
    static const std::array<std::string, 21>& instanceNames();
    // Binds each view to the child of that name of `holder`. A holder drawn by
    // the art must place them all (an error naming both otherwise); on a bare
    // holder a view is built from its symbol in `art` and added on top.
    static GameRooms build(platform::Clip& holder, const platform::ArtLibrary& art = platform::ArtLibrary::shared());
    // addRoom for each of the 21, in order.
    static void registerAll(const GameRooms& rooms, RoomsManager& roomsManager);
};
