#pragma once
// The objects of the final safe inside the trunk ("safe2"): the seven slots and
// the plates over them, the big button, the green lights, the small print, the
// safe's back, top border and opening, the trunk's false bottom, the coin and
// the crossword page.
#include <array>
#include <string>

#include "platform/Signal.h"
#include "view/Reply.h"
#include "view/RoomItemBase.h"

// A slot: "empty", or the id of the carried object it holds. It takes one of
// eight objects while empty and gives it back when taken from.
class Item_Safe2SlotBase : public RoomItemBase {
public:
    // What a slot can hold, each its status and the id it gives back.
    static const std::array<std::string, 8>& holdable();
    static bool holds(const std::string& itemId);

    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

protected:
    explicit Item_Safe2SlotBase(platform::Clip* clip);
};

class Item_Safe2Slot1 : public Item_Safe2SlotBase {
public:
    explicit Item_Safe2Slot1(platform::Clip* clip) : Item_Safe2SlotBase(clip) {}
};
class Item_Safe2Slot2 : public Item_Safe2SlotBase {
public:
    explicit Item_Safe2Slot2(platform::Clip* clip) : Item_Safe2SlotBase(clip) {}
};
class Item_Safe2Slot3 : public Item_Safe2SlotBase {
public:
    explicit Item_Safe2Slot3(platform::Clip* clip) : Item_Safe2SlotBase(clip) {}
};
class Item_Safe2Slot4 : public Item_Safe2SlotBase {
public:
    explicit Item_Safe2Slot4(platform::Clip* clip) : Item_Safe2SlotBase(clip) {}
};
class Item_Safe2Slot5 : public Item_Safe2SlotBase {
public:
    explicit Item_Safe2Slot5(platform::Clip* clip) : Item_Safe2SlotBase(clip) {}
};
class Item_Safe2Slot6 : public Item_Safe2SlotBase {
public:
    explicit Item_Safe2Slot6(platform::Clip* clip) : Item_Safe2SlotBase(clip) {}
};
class Item_Safe2Slot7 : public Item_Safe2SlotBase {
public:
    explicit Item_Safe2Slot7(platform::Clip* clip) : Item_Safe2SlotBase(clip) {}
};

// A plate over a slot: its status is the language it shows its letter in.
class Item_Safe2SlotHintBase : public RoomItemBase {
public:
    void onItemLooked() override;

protected:
    // look: the letter and colour, in each language as that language's plate shows them.
    Item_Safe2SlotHintBase(platform::Clip* clip, Reply look);

private:
    const Reply _look;
};

class Item_Safe2Slot1Hint : public Item_Safe2SlotHintBase {
public:
    explicit Item_Safe2Slot1Hint(platform::Clip* clip);
};
class Item_Safe2Slot2Hint : public Item_Safe2SlotHintBase {
public:
    explicit Item_Safe2Slot2Hint(platform::Clip* clip);
};
class Item_Safe2Slot3Hint : public Item_Safe2SlotHintBase {
public:
    explicit Item_Safe2Slot3Hint(platform::Clip* clip);
};
class Item_Safe2Slot4Hint : public Item_Safe2SlotHintBase {
public:
    explicit Item_Safe2Slot4Hint(platform::Clip* clip);
};
class Item_Safe2Slot5Hint : public Item_Safe2SlotHintBase {
public:
    explicit Item_Safe2Slot5Hint(platform::Clip* clip);
};
class Item_Safe2Slot6Hint : public Item_Safe2SlotHintBase {
public:
    explicit Item_Safe2Slot6Hint(platform::Clip* clip);
};
class Item_Safe2Slot7Hint : public Item_Safe2SlotHintBase {
public:
    explicit Item_Safe2Slot7Hint(platform::Clip* clip);
};

// The big button: a push plays its press run, from frame 1 through the last
// frame back to frame 1, and signalOnPressed comes at the end of it. A push
// during the run is not counted again.
class Item_Safe2Button : public RoomItemBase {
public:
    inline static const std::string LABEL_DOWN = "down";

    explicit Item_Safe2Button(platform::Clip* clip);
    ~Item_Safe2Button() override;
    // Both also end a press run under way, which then never signals.
    void reset() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;
    void onItemLooked() override;
    void onItemUsed() override;

    bool pressing() const { return _pressing; }

    platform::Signal<> signalOnPressed;

private:
    void onFrame();
    void stopWatching();

    bool _pressing = false;
};

// "lights0" to "lights7": that many of the seven lit.
class Item_Safe2CorrectLights : public RoomItemBase {
public:
    explicit Item_Safe2CorrectLights(platform::Clip* clip);
    void onItemLooked() override;
};

// Read with the lens, it names the safe's maker, every time.
class Item_Safe2SmallPrint : public RoomItemBase {
public:
    explicit Item_Safe2SmallPrint(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

class Item_Safe2Back : public RoomItemBase {
public:
    explicit Item_Safe2Back(platform::Clip* clip);
};

class Item_Safe2TopBorder : public RoomItemBase {
public:
    explicit Item_Safe2TopBorder(platform::Clip* clip);
};

// The safe opening: hidden and "closed" until the safe opens. Its nested copy of
// the safe front (`s7safe_mc`) shows the slots, the plates, the lights and the
// button as the safe was opened.
class Item_Safe2Animation : public RoomItemBase {
public:
    inline static const std::string LABEL_OPENING = "opening";
    inline static const std::string COPY = "s7safe_mc";

    explicit Item_Safe2Animation(platform::Clip* clip);
    // The statuses of slots 1 to 7 and the language: kept, then shown by the copies.
    void setSubMovieStates(const std::array<std::string, 7>& slotStatuses, const std::string& language);
    // Plays the opening, which stops on its label "opened", and records "opened".
    void open();

    const std::array<std::string, 7>& slotStatuses() const { return _slotStatuses; }
    const std::string& language() const { return _language; }

private:
    std::array<std::string, 7> _slotStatuses;
    std::string _language;
    std::array<platform::Clip*, 7> _slotCopies{};
    std::array<platform::Clip*, 7> _plateCopies{};
    platform::Clip* _lightsCopy = nullptr;
    platform::Clip* _buttonCopy = nullptr;
};

// The trunk's false bottom: the small safe key opens it, in any status.
class Item_ChestSecretCompartment : public RoomItemBase {
public:
    explicit Item_ChestSecretCompartment(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// Taking it says nothing, saves nothing and leaves it where it is: the game
// page takes over from signalOnTaken.
class Item_Coin : public RoomItemBase {
public:
    explicit Item_Coin(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;

    platform::Signal<> signalOnTaken;
};

class Item_Crosswords : public RoomItemBase {
public:
    explicit Item_Crosswords(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};
