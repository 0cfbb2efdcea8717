#include "view/rooms/RoomsFactory.h"

#include "control/RoomsManager.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Bathroom1.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Bedroom2.h"
#include "view/rooms/Room_Bedroom3.h"
#include "view/rooms/Room_Bedroom4.h"
#include "view/rooms/Room_BehindWashingMachine.h"
#include "view/rooms/Room_Kitchen1.h"
#include "view/rooms/Room_Kitchen2.h"
#include "view/rooms/Room_Kitchen3.h"
#include "view/rooms/Room_KitchenCabinet.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Living4.h"
#include "view/rooms/Room_Safe1.h"
#include "view/rooms/Room_Safe2.h"
#include "view/rooms/Room_ShowerCurtain.h"
#include "view/rooms/Room_Table.h"
#include "view/rooms/Room_UnderTable.h"

namespace {

template <class T>
std::unique_ptr<T> buildOn(platform::Clip& holder, const platform::ArtLibrary& art, const std::string& instanceName) {
    // The game page's art places every view; a bare holder gets them built.
    platform::Clip* clip = holder.symbol() ? holder.child(instanceName) : holder.findChild(instanceName);
    if (!clip) clip = holder.addChild(art.instantiate(T::SYMBOL, instanceName));
    return std::make_unique<T>(clip);
}

}  // namespace

GameRooms::GameRooms() = default;
GameRooms::GameRooms(GameRooms&&) noexcept = default;
GameRooms& GameRooms::operator=(GameRooms&&) noexcept = default;
GameRooms::~GameRooms() = default;

std::vector<BaseRoom*> GameRooms::all() const {
    return {roomLiving1.get(),        roomLiving2.get(),    roomLiving3.get(),   roomLiving4.get(),
            roomTable.get(),          roomUnderTable.get(), roomSafe1.get(),     roomBalcony.get(),
            roomKitchen1.get(),       roomKitchen2.get(),   roomKitchen3.get(),  roomBehindWashingMachine.get(),
            roomKitchenCabinet.get(), roomBedroom1.get(),   roomBedroom2.get(),  roomBedroom3.get(),
            roomBedroom4.get(),       roomSafe2.get(),      roomBathroom1.get(), roomBathroom2.get(),
            roomShowerCurtain.get()};
}

const std::array<std::string, 21>& RoomsFactory::instanceNames() {
    static const std::array<std::string, 21> names = {"roomLiving1",        "roomLiving2",   "roomLiving3",
                                                      "roomLiving4",        "roomTable",     "roomUnderTable",
                                                      "roomSafe1",          "roomBalcony",   "roomKitchen1",
                                                      "roomKitchen2",       "roomKitchen3",  "roomBehindWashingMachine",
                                                      "roomKitchenCabinet", "roomBedroom1",  "roomBedroom2",
                                                      "roomBedroom3",       "roomBedroom4",  "roomSafe2",
                                                      "roomBathroom1",      "roomBathroom2", "roomShowerCurtain"};
    return names;
}

GameRooms RoomsFactory::build(platform::Clip& holder, const platform::ArtLibrary& art) {
    const auto& names = instanceNames();
    GameRooms rooms;
    rooms.roomLiving1 = buildOn<Room_Living1>(holder, art, names[0]);
    rooms.roomLiving2 = buildOn<Room_Living2>(holder, art, names[1]);
    rooms.roomLiving3 = buildOn<Room_Living3>(holder, art, names[2]);
    rooms.roomLiving4 = buildOn<Room_Living4>(holder, art, names[3]);
    rooms.roomTable = buildOn<Room_Table>(holder, art, names[4]);
    rooms.roomUnderTable = buildOn<Room_UnderTable>(holder, art, names[5]);
    rooms.roomSafe1 = buildOn<Room_Safe1>(holder, art, names[6]);
    rooms.roomBalcony = buildOn<Room_Balcony>(holder, art, names[7]);
    rooms.roomKitchen1 = buildOn<Room_Kitchen1>(holder, art, names[8]);
    rooms.roomKitchen2 = buildOn<Room_Kitchen2>(holder, art, names[9]);
    rooms.roomKitchen3 = buildOn<Room_Kitchen3>(holder, art, names[10]);
    rooms.roomBehindWashingMachine = buildOn<Room_BehindWashingMachine>(holder, art, names[11]);
    rooms.roomKitchenCabinet = buildOn<Room_KitchenCabinet>(holder, art, names[12]);
    rooms.roomBedroom1 = buildOn<Room_Bedroom1>(holder, art, names[13]);
    rooms.roomBedroom2 = buildOn<Room_Bedroom2>(holder, art, names[14]);
    rooms.roomBedroom3 = buildOn<Room_Bedroom3>(holder, art, names[15]);
    rooms.roomBedroom4 = buildOn<Room_Bedroom4>(holder, art, names[16]);
    rooms.roomSafe2 = buildOn<Room_Safe2>(holder, art, names[17]);
    rooms.roomBathroom1 = buildOn<Room_Bathroom1>(holder, art, names[18]);
    rooms.roomBathroom2 = buildOn<Room_Bathroom2>(holder, art, names[19]);
    rooms.roomShowerCurtain = buildOn<Room_ShowerCurtain>(holder, art, names[20]);
    return rooms;
}

void RoomsFactory::registerAll(const GameRooms& rooms, RoomsManager& roomsManager) {
    for (BaseRoom* room : rooms.all()) roomsManager.addRoom(room);
}
