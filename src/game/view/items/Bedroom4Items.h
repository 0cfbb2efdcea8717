#pragma once
// The objects of the bedroom wall with the snake ("room_4"): the locked door
// to the bathroom, the shelf of books, the skull the snake guards, the snake
// and the book of fairy tales.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"
#include "view/SavedField.h"

// Locked until the toilet key; then opens and shuts with each use.
class Item_Living4DoorToBathroom : public RoomItemBase {
public:
    explicit Item_Living4DoorToBathroom(platform::Clip* clip);
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    // The door went from closed to open.
    platform::Signal<> signalOnOpened;
};

class Item_Bedroom4MiscBooks : public RoomItemBase {
public:
    explicit Item_Bedroom4MiscBooks(platform::Clip* clip);
    void onItemLooked() override;
};

// Out of reach while the snake seems dangerous; "pickable" once it is known harmless.
class Item_Skull : public RoomItemBase {
public:
    explicit Item_Skull(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};

// Frightening until the first book shows it harmless ("identified").
// Talking to it counts for the animal check.
class Item_Snake : public RoomItemBase {
public:
    explicit Item_Snake(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    Saved<bool> talkedTo{savedFields(), "talkedTo", false};
    platform::Signal<> signalOnIdentified;
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;
};

class Item_Book2 : public TakenOnceItem {
public:
    explicit Item_Book2(platform::Clip* clip);
};
