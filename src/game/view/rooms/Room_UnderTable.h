#pragma once
// The space under the card table ("table_under"): three gums, the straw and the staples.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/UnderTableItems.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_UnderTable : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_UnderTable";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_UnderTable(platform::Clip* clip);

    // A gum was licked, again or not: the game page counts what was licked.
    platform::Signal<> signalOnCheckDisgustingThingsLicked;

    // Objects and arrows in the order of the saved game.
    Item_GumBlue* itemGumBlue = nullptr;
    Item_GumPink* itemGumPink = nullptr;
    Item_GumGreen* itemGumGreen = nullptr;
    Item_Straw* itemStraw = nullptr;
    Item_TableStaples* itemTableStaples = nullptr;
    MoverUnderTableT* moverTable = nullptr;

private:
    void onGumLicked();
};
