#pragma once
// The objects of the seasons safe ("safe"): per season a compartment door, a
// slot for the season's offering and a lock for the season's key, and the
// sunlight on the summer slot. The four lock classes also stand on living_2's
// wall as the copies of these locks.
#include <memory>
#include <string>

#include "platform/ArtNeeds.h"
#include "platform/Signal.h"
#include "view/RoomItemBase.h"

// A line in both languages, written as it stands (not a catalogue key).
struct Safe1Reply {
    const char* english;
    const char* spanish;
};

// A compartment door. It starts open; its key turning closes it for good.
class Safe1DoorBase : public RoomItemBase {
public:
    inline static const std::string LABEL_CLOSING = "closing";
    static constexpr Safe1Reply TEXT_LOOK{"A sturdy little door. The slot is covered now.",
                                          "Una puertita firme. Ahora el hueco está tapado."};

    ~Safe1DoorBase() override;

    void onItemLooked() override;
    // Plays the closing run and records "closed" at once; signalOnProperlyClosed
    // follows when the run reaches the clip's last frame.
    void close();
    // Also ends a closing run under way, so that it never reports its end.
    void reset() override;

    // A closing run is being watched for its end.
    bool watchingClose() const;

    platform::Signal<> signalOnProperlyClosed;

protected:
    explicit Safe1DoorBase(platform::Clip* clip);

private:
    void onClosingFrame();
    void stopWatching();

    // The frame listener stays harmless if the door goes before its clip.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class Item_Safe1WinterDoor : public Safe1DoorBase {
public:
    explicit Item_Safe1WinterDoor(platform::Clip* clip) : Safe1DoorBase(clip) {}
};
class Item_Safe1SpringDoor : public Safe1DoorBase {
public:
    explicit Item_Safe1SpringDoor(platform::Clip* clip) : Safe1DoorBase(clip) {}
};
class Item_Safe1SummerDoor : public Safe1DoorBase {
public:
    explicit Item_Safe1SummerDoor(platform::Clip* clip) : Safe1DoorBase(clip) {}
};
class Item_Safe1FallDoor : public Safe1DoorBase {
public:
    explicit Item_Safe1FallDoor(platform::Clip* clip) : Safe1DoorBase(clip) {}
};

// A season's lock: "normal" (empty), "key" (its key put in), "twisted" (turned).
// Only its own season's key goes in; turning it is the view's business.
class Safe1LockBase : public RoomItemBase {
public:
    static constexpr Safe1Reply TEXT_LOOK_EMPTY{"It looks like some sort of keyhole. An oddly shaped one.",
                                                "Parece una especie de cerradura. Con una forma rara."};
    static constexpr Safe1Reply TEXT_STUCK{"The key is stuck. It won't budge any more.",
                                           "La llave quedó trabada. No se mueve más."};
    static constexpr Safe1Reply TEXT_WRONG_SEASON{"That key has the wrong shape. It doesn't fit here.",
                                                  "Esa llave tiene otra forma. Acá no entra."};

    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    const std::string& keyId() const { return _keyId; }

    platform::Signal<> signalOnKeyInserted;
    platform::Signal<> signalOnKeyTryToTurn;

protected:
    // keyId: the season's key; lookKey: the key is in; fits: the key goes in.
    Safe1LockBase(platform::Clip* clip, const std::string& keyId, Safe1Reply lookKey, Safe1Reply fits);

private:
    const std::string _keyId;
    const Safe1Reply _lookKey;
    const Safe1Reply _fits;
};

class Item_Safe1WinterLock : public Safe1LockBase {
public:
    static constexpr Safe1Reply TEXT_LOOK_KEY{"The key with the snowflake is inserted there.",
                                              "Ahí está metida la llave del copo de nieve."};
    static constexpr Safe1Reply TEXT_FITS{"The snowflake key fits perfectly.",
                                          "La llave del copo de nieve entra perfecto."};
    explicit Item_Safe1WinterLock(platform::Clip* clip);
};
class Item_Safe1SpringLock : public Safe1LockBase {
public:
    static constexpr Safe1Reply TEXT_LOOK_KEY{"The key with the flower is inserted there.",
                                              "Ahí está metida la llave de la flor."};
    static constexpr Safe1Reply TEXT_FITS{"The flower key fits perfectly.", "La llave de la flor entra perfecto."};
    explicit Item_Safe1SpringLock(platform::Clip* clip);
};
class Item_Safe1SummerLock : public Safe1LockBase {
public:
    static constexpr Safe1Reply TEXT_LOOK_KEY{"The key with the star is inserted there.",
                                              "Ahí está metida la llave de la estrella."};
    static constexpr Safe1Reply TEXT_FITS{"The star key fits perfectly.", "La llave de la estrella entra perfecto."};
    explicit Item_Safe1SummerLock(platform::Clip* clip);
};
// The fall key shows a club to English eyes and a leaf to Spanish ones.
class Item_Safe1FallLock : public Safe1LockBase {
public:
    static constexpr Safe1Reply TEXT_LOOK_KEY{"The key with the club is inserted there.",
                                              "Ahí está metida la llave de la hoja."};
    static constexpr Safe1Reply TEXT_FITS{"The club key fits perfectly.", "La llave de la hoja entra perfecto."};
    explicit Item_Safe1FallLock(platform::Clip* clip);
};

// What the four slots share: the empty look and the refusal of what does not belong.
class Safe1SlotBase : public RoomItemBase {
public:
    static constexpr Safe1Reply TEXT_LOOK_EMPTY{"An empty slot of some sort. It seems to be waiting.",
                                                "Una especie de hueco vacío. Parece que espera algo."};
    static constexpr Safe1Reply TEXT_DOES_NOT_BELONG{"That doesn't belong in there.", "Eso no va ahí."};

    platform::Signal<> signalOnStatusChanged;

protected:
    explicit Safe1SlotBase(platform::Clip* clip) : RoomItemBase(clip) {}
    void reply(const Safe1Reply& text);
    // The slot's content went out to the bag or came in from it.
    void giveBack(const Safe1Reply& text, const std::string& itemId);
    void takeIn(const Safe1Reply& text, const std::string& itemId, const std::string& newStatus);
};

class Item_Safe1WinterSlot : public Safe1SlotBase {
public:
    static constexpr Safe1Reply TEXT_LOOK_ICICLE{"The icicle sits in the slot. Mysteriously, it doesn't melt.",
                                                 "El carámbano está en el hueco. Misteriosamente, no se derrite."};
    static constexpr Safe1Reply TEXT_TAKE_ICICLE{"You take the icicle back. Still cold.",
                                                 "Sacás el carámbano. Sigue helado."};
    static constexpr Safe1Reply TEXT_PLACE_ICICLE{"You put the icicle in the slot.", "Ponés el carámbano en el hueco."};
    explicit Item_Safe1WinterSlot(platform::Clip* clip) : Safe1SlotBase(clip) {
        platform::ArtNeeds::needLabels(*clip, {STATUS_ICICLE});
    }
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

class Item_Safe1SpringSlot : public Safe1SlotBase {
public:
    static constexpr Safe1Reply TEXT_LOOK_VIOLET{"The violet sits snugly in the slot.",
                                                 "La violeta quedó justita en el hueco."};
    static constexpr Safe1Reply TEXT_TAKE_VIOLET{"You take the violet back.", "Sacás la violeta."};
    static constexpr Safe1Reply TEXT_PLACE_VIOLET{"You place the violet in the slot.", "Ponés la violeta en el hueco."};
    explicit Item_Safe1SpringSlot(platform::Clip* clip) : Safe1SlotBase(clip) {
        platform::ArtNeeds::needLabels(*clip, {STATUS_VIOLET});
    }
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// Takes nothing: summer's offering is the sunlight.
class Item_Safe1SummerSlot : public Safe1SlotBase {
public:
    explicit Item_Safe1SummerSlot(platform::Clip* clip) : Safe1SlotBase(clip) {}
    void onItemLooked() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

class Item_Safe1FallSlot : public Safe1SlotBase {
public:
    static constexpr Safe1Reply TEXT_LOOK_LEAF{"A green leaf rests in the slot.",
                                               "Una hoja verde descansa en el hueco."};
    static constexpr Safe1Reply TEXT_LOOK_DRYLEAF{"The dry leaf rests in the slot, crisp as autumn.",
                                                  "La hoja seca descansa en el hueco, crujiente como el otoño."};
    static constexpr Safe1Reply TEXT_TAKE_LEAF{"You take the leaf back.", "Sacás la hoja."};
    static constexpr Safe1Reply TEXT_TAKE_DRYLEAF{"You take the dry leaf back. Carefully.",
                                                  "Sacás la hoja seca. Con cuidado."};
    static constexpr Safe1Reply TEXT_PLACE_LEAF{"You lay the leaf in the slot.", "Ponés la hoja en el hueco."};
    static constexpr Safe1Reply TEXT_PLACE_DRYLEAF{"You lay the dry leaf in the slot.",
                                                   "Ponés la hoja seca en el hueco."};
    explicit Item_Safe1FallSlot(platform::Clip* clip) : Safe1SlotBase(clip) {
        platform::ArtNeeds::needLabels(*clip, {STATUS_LEAF, STATUS_DRYLEAF});
    }
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// The sunlight on the summer slot: only the sunbeam path shows it.
class Item_Safe1Sunbeam : public RoomItemBase {
public:
    explicit Item_Safe1Sunbeam(platform::Clip* clip);
    void reset() override;
};
