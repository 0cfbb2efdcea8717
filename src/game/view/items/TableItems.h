#pragma once
// The objects of the card table ("table"): the champagne over the cloth's
// bulge with the summer key in it, the deck, the single card over the
// balcony key, and the poker chips.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"

class Item_ChampagneBottle : public RoomItemBase {
public:
    explicit Item_ChampagneBottle(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;

    platform::Signal<> signalOnChampagneTaken;
};

class Item_DeckOfCards : public RoomItemBase {
public:
    explicit Item_DeckOfCards(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

class Item_PokerChips : public RoomItemBase {
public:
    explicit Item_PokerChips(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};

// Face down on frame 1; flipped once, for good.
class Item_SingleCard : public RoomItemBase {
public:
    explicit Item_SingleCard(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;

    platform::Signal<> signalOnFlipped;
};

// One of the four strange keys; hidden in the cloth until it is cut.
class Item_SummerKey : public TakenOnceItem {
public:
    explicit Item_SummerKey(platform::Clip* clip);
    void onItemTaken() override;

    platform::Signal<> signalOnStrangeKeyPickedUp;
};

// The bulge in the stapled cloth, seen once the champagne is gone; the
// knife cuts it open.
class Item_TableBulge : public RoomItemBase {
public:
    explicit Item_TableBulge(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnCut;
};

// Under the single card; shown when the card is flipped.
class Item_BalconyKey : public TakenOnceItem {
public:
    explicit Item_BalconyKey(platform::Clip* clip);
};
