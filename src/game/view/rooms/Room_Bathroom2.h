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
    void setTiles(const std::string& tilesNumbers);
    // Records a press: the number, then ",".
    void onTilePressed(unsigned tileNumber);
    // Compares the presses with the crossword order: the compartment opens,
    // or every tile springs back out and the record starts again.
    void onPaperHolderPulled();
    // Also forgets the presses.
    void reset() override;

    std::string tilesSolution;
    // Never saved: after a restore, tiles left pressed are in no record.
    std::string currentTilesPressed;
    // The bidet or the toilet bowl was licked.
    platform::Signal<> signalOnCheckDisgustingThingsLicked;

    // Objects and arrows in the order of the saved game.
    Item_Bathroom2DoorToBedroom* itemDoor = nullptr;
    Item_ToiletCover* itemToiletCover = nullptr;
    Item_BidetTaps* itemBidetTaps = nullptr;
    Item_Bidet* itemBidet = nullptr;
    Item_ToiletBowl* itemToiletBowl = nullptr;
    Item_ToiletPaperHolder* itemToiletPaperHolder = nullptr;
    Item_ToiletFlushButton* itemToiletFlushButton = nullptr;
    Item_AirFreshener* itemAirFreshener = nullptr;
    Item_BathroomTile1* itemTile1 = nullptr;
    Item_BathroomTile2* itemTile2 = nullptr;
    Item_BathroomTile3* itemTile3 = nullptr;
    Item_BathroomTile4* itemTile4 = nullptr;
    Item_BathroomTile5* itemTile5 = nullptr;
    Item_BathroomTile6* itemTile6 = nullptr;
    Item_BathroomTile7* itemTile7 = nullptr;
    Item_BathroomSecretPanel* itemSecretPanel = nullptr;
    MoverBathroom2Bat1* moverBathroom1 = nullptr;
    MoverBathroom2Bed2* moverBedroom2 = nullptr;

private:
    void onLicked();
};
