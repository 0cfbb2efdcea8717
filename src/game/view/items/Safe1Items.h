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
#include "view/items/Safe1Replies.h"

// A compartment door. It starts open; its key turning closes it for good.
class Safe1DoorBase : public RoomItemBase {
public:
    inline static const std::string LABEL_CLOSING = "closing";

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
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    const std::string& keyId() const { return _keyId; }

    platform::Signal<> signalOnKeyInserted;
    platform::Signal<> signalOnKeyTryToTurn;

protected:
    // keyId: the season's key; lookKey: the key is in; fits: the key goes in.
    Safe1LockBase(platform::Clip* clip, const std::string& keyId, Reply lookKey, Reply fits);

private:
    const std::string _keyId;
    const Reply _lookKey;
    const Reply _fits;
};

class Item_Safe1WinterLock : public Safe1LockBase {
public:
    explicit Item_Safe1WinterLock(platform::Clip* clip);
};
class Item_Safe1SpringLock : public Safe1LockBase {
public:
    explicit Item_Safe1SpringLock(platform::Clip* clip);
};
class Item_Safe1SummerLock : public Safe1LockBase {
public:
    explicit Item_Safe1SummerLock(platform::Clip* clip);
};
// The fall key shows a club to English eyes and a leaf to Spanish ones.
class Item_Safe1FallLock : public Safe1LockBase {
public:
    explicit Item_Safe1FallLock(platform::Clip* clip);
};

// What the four slots share: the empty look and the refusal of what does not belong.
class Safe1SlotBase : public RoomItemBase {
public:
    platform::Signal<> signalOnStatusChanged;

protected:
    explicit Safe1SlotBase(platform::Clip* clip) : RoomItemBase(clip) {}
    // The slot's content went out to the bag or came in from it.
    void giveBack(const Reply& text, const std::string& itemId);
    void takeIn(const Reply& text, const std::string& itemId, const std::string& newStatus);
};

class Item_Safe1WinterSlot : public Safe1SlotBase {
public:
    explicit Item_Safe1WinterSlot(platform::Clip* clip) : Safe1SlotBase(clip) {
        platform::ArtNeeds::needLabels(*clip, {STATUS_ICICLE});
    }
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

class Item_Safe1SpringSlot : public Safe1SlotBase {
public:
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
};
