#pragma once
// The card table ("table"): the champagne, the cards, the poker chips and the cloth with
// what lies under it.
#include <string>

#include "platform/Signal.h"
#include "view/BaseRoom.h"
#include "view/items/TableItems.h"
#include "view/rooms/movers/LivingRoomMovers.h"

class Room_Table : public BaseRoom {
public:
    inline static const std::string SYMBOL = "Room_Table";

    // clip: the view's clip, whose children are its objects and arrows.
    explicit Room_Table(platform::Clip* clip);

    // The summer key has been taken.
    bool checkStrangeKeysTaken() const;

    // The summer key was taken.
    platform::Signal<> signalOnStrangeKeyPickedUp;

    // Objects and arrows in the order of the saved game.
    Item_ChampagneBottle* itemChampagneBottle = nullptr;
    Item_DeckOfCards* itemDeckOfCards = nullptr;
    Item_PokerChips* itemPokerChips = nullptr;
    Item_SingleCard* itemSingleCard = nullptr;
    Item_SummerKey* itemSummerKey = nullptr;
    Item_TableBulge* itemTableBulge = nullptr;
    Item_BalconyKey* itemBalconyKey = nullptr;
    MoverTableL1* moverLiving1 = nullptr;
    MoverTableL2* moverLiving2 = nullptr;
    MoverTableL4* moverLiving4 = nullptr;
    MoverTableUT* moverUnderTable = nullptr;

private:
    // Each shows what was under; none looks at a status.
    void onCardFlipped();
    void onTableClothCut();
    void onChampagneTaken();
    void onStrangeKeyTaken();
};
