#pragma once
// The behaviours many room objects share, written once: a fixed thing with
// one look and perhaps one use, a door or drawer that opens and shuts with
// each use, and a thing taken once into the bag. Each object class keeps its
// own name and derives from one of these with its lines.
#include <string>

#include "platform/Signal.h"
#include "view/RoomItemBase.h"

// One line of an object's: a literal of its view's table, or a catalogue key.
class Line {
public:
    // Implicit both ways, so that a table row and a key read alike where a line is asked for.
    Line(const Reply& reply) : _reply(&reply) {}
    Line(const char* key) : _key(key) {}

    void tell(ItemBase& by) const;

private:
    const Reply* _reply = nullptr;
    const char* _key = nullptr;
};

// Something a look tells about and nothing more; its use may have a line of its own.
class FixedItem : public RoomItemBase {
public:
    void onItemLooked() override;
    void onItemUsed() override;

protected:
    // use: nullptr keeps the shared refusal.
    FixedItem(platform::Clip* clip, const Reply& look, const Reply* use = nullptr);

private:
    const Reply& _look;
    const Reply* const _use;
};

// A door or drawer that starts shut ("closed") or open ("opened") and swaps
// with each use: the line, then the status, then whom it tells.
class HingedItem : public RoomItemBase {
public:
    void onItemLooked() override;
    void onItemUsed() override;

protected:
    struct Lines {
        Line look;
        Line open;
        Line close;
    };
    HingedItem(platform::Clip* clip, Lines lines, const std::string& startStatus = STATUS_CLOSED);
    // After the change: whom the door tells, if anyone.
    virtual void moved(bool nowOpen);

private:
    const Lines _lines;
};

// Tells its view with the door signals every object has, then asks for one more save.
class HingedDoorItem : public HingedItem {
protected:
    using HingedItem::HingedItem;
    void moved(bool nowOpen) override;
};

// Tells its view with signals of its own, then asks for one more save.
class HingedDrawerItem : public HingedItem {
public:
    platform::Signal<> signalOnOpened;
    platform::Signal<> signalOnClosed;

protected:
    using HingedItem::HingedItem;
    void moved(bool nowOpen) override;
};

// Something taken once: it leaves the view for the bag.
class TakenOnceItem : public RoomItemBase {
public:
    void onItemLooked() override;
    void onItemTaken() override;
    void onItemTalkedTo() override;

protected:
    // talk: nullptr keeps the shared refusal.
    TakenOnceItem(platform::Clip* clip, const std::string& itemId, Line look, Line take, const Reply* talk = nullptr);

private:
    const std::string _itemId;
    const Line _look;
    const Line _take;
    const Reply* const _talk;
};
