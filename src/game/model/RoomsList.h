#pragma once
// Every view of the game screen, one row each, in the rooms manager's order.
// A view's position here is the key of its record in the saved game: a new
// view goes at the end. A row gives the view's class (Room_<Class>), its field
// on the game page and instance name in the page's art, the name of its id in
// RoomsData, and the id.
#define ORVENNE_ROOMS(ROOM)                                                       \
    ROOM(Living1, roomLiving1, LIVING_1, "living_1")                              \
    ROOM(Living2, roomLiving2, LIVING_2, "living_2")                              \
    ROOM(Living3, roomLiving3, LIVING_3, "living_3")                              \
    ROOM(Living4, roomLiving4, LIVING_4, "living_4")                              \
    ROOM(Table, roomTable, TABLE, "table")                                        \
    ROOM(UnderTable, roomUnderTable, TABLE_UNDER, "table_under")                  \
    ROOM(Safe1, roomSafe1, SAFE, "safe")                                          \
    ROOM(Balcony, roomBalcony, BALCONY, "balcony")                                \
    ROOM(Kitchen1, roomKitchen1, KITCHEN_1, "kitchen_1")                          \
    ROOM(Kitchen2, roomKitchen2, KITCHEN_2, "kitchen_2")                          \
    ROOM(Kitchen3, roomKitchen3, KITCHEN_3, "kitchen_3")                          \
    ROOM(BehindWashingMachine, roomBehindWashingMachine, WASHER, "washer_pannel") \
    ROOM(KitchenCabinet, roomKitchenCabinet, CUPBOARD, "cupboard")                \
    ROOM(Bedroom1, roomBedroom1, BEDROOM_1, "room_1")                             \
    ROOM(Bedroom2, roomBedroom2, BEDROOM_2, "room_2")                             \
    ROOM(Bedroom3, roomBedroom3, BEDROOM_3, "room_3")                             \
    ROOM(Bedroom4, roomBedroom4, BEDROOM_4, "room_4")                             \
    ROOM(Safe2, roomSafe2, SAFE2, "safe2")                                        \
    ROOM(Bathroom1, roomBathroom1, TOILET_1, "toilet_1")                          \
    ROOM(Bathroom2, roomBathroom2, TOILET_2, "toilet_2")                          \
    ROOM(ShowerCurtain, roomShowerCurtain, TOILET_UP, "toilet_up")
