#pragma once
// The objects of the bathroom wall with the mirror cabinet ("toilet_1"): the
// cockroach on the cabinet, the shower curtain that catches fire, the taps,
// the cabinet and the pieces of its mirror, the first-aid kit inside it and
// the smoke cloud of the extinguisher; the basin and its faucet are scenery.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/SavedField.h"

// Alive ("normal") it makes the mirror shatter under the mallet; the
// flamethrower burns it ("dead"), and its burning sets the curtain on fire.
class Item_Cockroach : public RoomItemBase {
public:
    // The burning run: the flames take the inner cockroach here, and the
    // curtain catches fire here.
    static constexpr int FRAME_FLAMES = 2;
    static constexpr int FRAME_IGNITION = 32;

    explicit Item_Cockroach(platform::Clip* clip);
    ~Item_Cockroach() override;
    void reset() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    // The burning run is being watched for the frame that lights the curtain.
    bool burning() const;

    Saved<bool> talkedTo{savedFields(), "talkedTo", false};
    platform::Signal<> signalOnMalletUsedOnCockroach;
    platform::Signal<> signalOnSetCurtainOnFire;
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

private:
    void burn();
    void onBurningFrame();
    void stopBurning();

    // The cockroach drawn inside the clip, which the flames take.
    platform::Clip* const _inner;
};

// Burns in a loop ("fireLoop") from the cockroach's burning until the
// extinguisher's cloud puts it out ("gone").
class Item_ShowerCurtain : public RoomItemBase {
public:
    // The last frame of the fire: the loop plays on from "fireLoop" here.
    static constexpr int FRAME_LOOP_END = 48;

    explicit Item_ShowerCurtain(platform::Clip* clip);
    ~Item_ShowerCurtain() override;
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnFirePutOut;

private:
    void onFrame();
};

class Item_ToiletTaps : public RoomItemBase {
public:
    explicit Item_ToiletTaps(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
};

// Scenery: takes no taps.
class Item_ToiletFaucet : public RoomItemBase {
public:
    explicit Item_ToiletFaucet(platform::Clip* clip);
};

// The mirror cabinet: whole with the cockroach on it, "broken" by the
// mallet, and once the fire is lit "closed" and "opened" by use.
class Item_ToiletMirror : public RoomItemBase {
public:
    explicit Item_ToiletMirror(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;

    platform::Signal<> signalOnOpened;
    platform::Signal<> signalOnClosed;
};

// What the three pieces of the mirror share: their first frame draws
// nothing, so none is within reach before the mirror breaks.
class MirrorPieceBase : public RoomItemBase {
public:
    void onItemLooked() override;
    // Whatever its status: only the art keeps a whole mirror's piece out of reach.
    void onItemTaken() override;

protected:
    MirrorPieceBase(platform::Clip* clip, const std::string& itemId);

private:
    const std::string _itemId;
};

class Item_MirrorPiece1 : public MirrorPieceBase {
public:
    explicit Item_MirrorPiece1(platform::Clip* clip);
    void onMirrorBroken();
};

// Falls with the run "breaking", recorded "pickable" at once.
class Item_MirrorPiece2 : public MirrorPieceBase {
public:
    explicit Item_MirrorPiece2(platform::Clip* clip);
    void onMirrorBroken();
};

class Item_MirrorPiece3 : public MirrorPieceBase {
public:
    explicit Item_MirrorPiece3(platform::Clip* clip);
    void onMirrorBroken();
};

// The shards left on the basin; never taken.
class Item_MirrorPieces : public RoomItemBase {
public:
    explicit Item_MirrorPieces(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onMirrorBroken();
};

// Scenery: takes no taps.
class Item_ToiletLavatory : public RoomItemBase {
public:
    explicit Item_ToiletLavatory(platform::Clip* clip);
};

// Inside the cabinet; opens and shuts with it.
class Item_FirstAidKit : public RoomItemBase {
public:
    explicit Item_FirstAidKit(platform::Clip* clip);
    void onItemLooked() override;
};

// The extinguisher's smoke over the curtain; its first frame draws nothing.
class Item_ShowerCurtainCloud : public RoomItemBase {
public:
    // The frame of the cloud at which the curtain has burnt out.
    static constexpr int FRAME_BURNT_OUT = 11;

    explicit Item_ShowerCurtainCloud(platform::Clip* clip);
    ~Item_ShowerCurtainCloud() override;
    void reset() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;
    // Shows the cloud and plays it; a cloud started again before its burnt-out
    // frame keeps its one watch, so the curtain burns out once.
    void appear();
    bool watching() const;

    platform::Signal<> signalOnCurtainBurnt;

private:
    void onFrame();
    void stopWatching();
};
