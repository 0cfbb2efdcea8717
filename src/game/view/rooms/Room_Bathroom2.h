#pragma once
// The bathroom wall with the toilet ("toilet_2"): the door to the bedroom, the toilet, the
// bidet, the air freshener, the seven tiles and the floor compartment.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/Bathroom2Items.h"
#include "view/rooms/movers/BedroomAndBathroomMovers.h"

class Room_Bathroom2 : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Bathroom2";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Bathroom2(platform::Clip* clip);

    // The crossword order, such as "3,1,7,2,5,4,6", that the tiles must be pressed in.
    // TODO(bedrooms and bathrooms wing): the paper holder compares the presses with it.
    void setTiles(const std::string& tilesNumbers);

    std::string tilesSolution;
    std::string currentTilesPressed;
    // TODO(bedrooms and bathrooms wing): licking the toilet or the bidet sends this.
    platform::Signal<> signalOnCheckDisgustingThingsLicked;

    // Objects and arrows in the order of the saved game.
    RoomItemBase* itemDoor = nullptr;
    RoomItemBase* itemToiletCover = nullptr;
    RoomItemBase* itemBidetTaps = nullptr;
    Item_Bidet* itemBidet = nullptr;
    Item_ToiletBowl* itemToiletBowl = nullptr;
    RoomItemBase* itemToiletPaperHolder = nullptr;
    RoomItemBase* itemToiletFlushButton = nullptr;
    RoomItemBase* itemAirFreshener = nullptr;
    RoomItemBase* itemTile1 = nullptr;
    RoomItemBase* itemTile2 = nullptr;
    RoomItemBase* itemTile3 = nullptr;
    RoomItemBase* itemTile4 = nullptr;
    RoomItemBase* itemTile5 = nullptr;
    RoomItemBase* itemTile6 = nullptr;
    RoomItemBase* itemTile7 = nullptr;
    RoomItemBase* itemSecretPanel = nullptr;
    MoverBathroom2Bat1* moverBathroom1 = nullptr;
    MoverBathroom2Bed2* moverBedroom2 = nullptr;
};
