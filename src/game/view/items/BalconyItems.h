#pragma once
// The objects of the balcony ("balcony"): the two birds, the pot holder on the
// railing, the violet, the hanging plant and its long pot, the satellite dish,
// the sun, the two clouds and the balcony's stretch of the sunbeam. The bird,
// the pot holder and the violet are also shown as copies by other views.
#include <memory>
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"
#include "view/RoomItemKit.h"
#include "view/SavedField.h"

// A bird in one of two roles. Flying, it crosses the sky again and again, from
// x -75 to past x 600 at a random height; attracted by crumbs, it gives way to
// the perching bird at its next pass of x 600. Perching, it stays hidden until
// perch() flies it in to the railing, where a feather can be plucked once.
class Item_Bird : public RoomItemBase {
public:
    static constexpr float FLIGHT_END_X = 600;
    static constexpr float FLIGHT_START_X = -75;
    static constexpr int FLIGHT_MAX_Y = 120;
    // Where a new game puts the flying bird.
    static constexpr float START_X = -22.55f;
    static constexpr float START_Y = 81.3f;
    // The flight in to the railing: from above the roof to the perch.
    static constexpr float PERCH_FROM_X = 371;
    static constexpr float PERCH_FROM_Y = -50;
    static constexpr float PERCH_X = 222.15f;
    static constexpr float PERCH_Y = 134.2f;
    static constexpr double PERCH_MS = 5000;
    // The wings' loop: reaching this frame, the clip plays on from frame 1.
    static constexpr int LOOP_LAST_FRAME = 24;

    // Built flying, its flight step running; a view gives it its role.
    explicit Item_Bird(platform::Clip* clip);
    ~Item_Bird() override;

    // The role, and nothing else: false flying, true perching.
    void isPerchingBird(bool value) { _isPerchingBird = value; }
    // Flies in from above to the perch, where it settles as "perched".
    void perch();
    // Still in the perched pose at once, with no flight.
    void forcePerch();
    // Stays where it is, flapping: no more flight across the sky.
    void flyStatic();
    // Whether the flight step runs on every frame.
    bool flying() const;

    void reset() override;
    void restorItemSavedData(const nlohmann::json& newSavedData) override;
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    Saved<bool> talkedTo{savedFields(), "talkedTo", false};
    // Units moved per frame in flight.
    float speed = 2;

    platform::Signal<> signalOnShouldPerch;
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;
    // The flight in has ended at the perch, feather or not.
    platform::Signal<> signalOnPerched;

private:
    void startFlight();
    void stopFlight();
    void stopPerching();
    void onFlightStep();
    void onWingsFrame();
    void onPerchEnded();

    bool _isPerchingBird = false;
    // The end of the flight in checks this first: the bird may be gone by then.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The pot holder fixed to the railing. Once the china plate is in it, it holds
// one thing at a time on the plate; the lens in the sun thaws the bread and
// dries the leaf.
class Item_PotHolder : public RoomItemBase {
public:
    explicit Item_PotHolder(platform::Clip* clip);

    // The perched bird has eaten the crumbs: the plate is bare again.
    void crumbsEaten();

    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    // The smoke of the burning leaf; a child of the holder's art.
    platform::Clip* smokeAnimation = nullptr;

    platform::Signal<> signalOnBreadcrumbsPlaced;
    platform::Signal<> signalOnStatusChanged;

private:
    // Every change of what the holder holds is announced at once.
    void hold(const std::string& newStatus);
};

// The violet, for the spring slot of the seasons safe. Taken, it is gone from
// the view for good.
class Item_Violet : public TakenOnceItem {
public:
    explicit Item_Violet(platform::Clip* clip);
    void onItemTaken() override;

    platform::Signal<> signalOnVioletTaken;
};

// The plant hanging from the long pot: it gives one leaf.
class Item_BalconyPlant : public RoomItemBase {
public:
    explicit Item_BalconyPlant(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};

// The long plant pot: three digs with the spoon turn up the winter key.
class Item_BalconyPlantPot : public RoomItemBase {
public:
    explicit Item_BalconyPlantPot(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    platform::Signal<> signalOnStrangeKeyPickedUp;
};

// The satellite dish: turned through its three positions, and once painted
// silver it throws the sun's light into the flat.
class Item_SatelliteDish : public RoomItemBase {
public:
    explicit Item_SatelliteDish(platform::Clip* clip);
    void onItemLooked() override;
    void onItemUsed() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;

    Saved<bool> painted{savedFields(), "painted", false};

    platform::Signal<> signalOnMoved;
    platform::Signal<> signalOnPainted;
};

class Item_Sun : public RoomItemBase {
public:
    explicit Item_Sun(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemUsed() override;
    void onItemTalkedTo() override;
    void onItemUsedOnItem(const std::string& itemUsedId) override;
};

// A cloud drifting across the sky on every frame, shown or not: it changes its
// speed now and then and, past the edge of the sky, comes back from the other
// side at a new height with a new look (a frame of its clip).
class BalconyCloud : public RoomItemBase {
public:
    struct Drift {
        int direction;  // +1 to the right, -1 to the left
        int minY, maxY;
        int looks;
        float wrapX;  // past this x the cloud comes back...
        float backX;  // ...from here
    };
    static constexpr int MIN_STEPS = 20;
    static constexpr int MAX_STEPS = 50;
    static constexpr int MAX_SPEED = 6;
    static constexpr int MAX_WRAP_SPEED = 3;
    static constexpr int MAX_START_X = 400;

    BalconyCloud(platform::Clip* clip, const Drift& drift);
    ~BalconyCloud() override;

    // Units moved per frame.
    float speed = 1;
    // Frames left before the speed changes.
    unsigned steps = 0;

private:
    void onDriftStep();
    void newLook();

    const Drift _drift;
};

class Item_Cloud1 : public BalconyCloud {
public:
    static constexpr Drift DRIFT{+1, 0, 120, 3, 550, -300};
    explicit Item_Cloud1(platform::Clip* clip);
};

class Item_Cloud2 : public BalconyCloud {
public:
    static constexpr Drift DRIFT{-1, 90, 210, 2, -300, 850};
    explicit Item_Cloud2(platform::Clip* clip);
};

// The balcony's stretch of the sunbeam, from the sun off the painted dish;
// the light path shows it with the dish's position.
class Item_BalconySunbeam : public RoomItemBase {
public:
    explicit Item_BalconySunbeam(platform::Clip* clip);
};
