#pragma once
// The objects under the card table ("table_under"): three dry gums, the
// straw on the chair and the staples of the cloth.
#include "platform/Signal.h"
#include "view/RoomItemBase.h"

// What the three gums share: licking marks them, for the game page's count
// of disgusting things licked, and the mark is saved.
class GumItemBase : public RoomItemBase {
public:
    explicit GumItemBase(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;

    // Set by the first lick; a new game clears it.
    Saved<bool> wasLicked{savedFields(), "wasLicked", false};
    platform::Signal<> signalOnLicked;

protected:
    // The reply, the mark, the signal and a save.
    void lick(const std::string& replyKey);
};

class Item_GumBlue : public GumItemBase {
public:
    explicit Item_GumBlue(platform::Clip* clip);
    void onItemTalkedTo() override;
};

class Item_GumGreen : public GumItemBase {
public:
    explicit Item_GumGreen(platform::Clip* clip);
    void onItemTalkedTo() override;
};

// Licked, it goes soft ("chewed") and can be taken.
class Item_GumPink : public GumItemBase {
public:
    explicit Item_GumPink(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemTalkedTo() override;
};

class Item_Straw : public RoomItemBase {
public:
    explicit Item_Straw(platform::Clip* clip);
    void onItemLooked() override;
    void onItemTaken() override;
};

class Item_TableStaples : public RoomItemBase {
public:
    explicit Item_TableStaples(platform::Clip* clip);
    void onItemLooked() override;
};
