#pragma once
// The base of every arrow that leads from one view to another. The arrow is
// the art child of the same name: a tap on it, while it is active, asks its
// view for the destination view in the arrow's direction.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Clip.h"
#include "platform/Signal.h"

class BaseRoomMover {
public:
    // clip: the arrow's clip in the view's art, owned by the clip tree.
    BaseRoomMover(platform::Clip* clip, const std::string& newDestinationRoom, unsigned newSwapDirection);
    virtual ~BaseRoomMover();
    BaseRoomMover(const BaseRoomMover&) = delete;
    BaseRoomMover& operator=(const BaseRoomMover&) = delete;

    // Active again; the visibility stays as it is.
    virtual void resetBase();
    virtual void reset();
    // Inactive and invisible; enable() makes it active and visible.
    virtual void disable();
    virtual void enable();

    // Hooks of the save record.
    virtual void getExtraSaveData();
    virtual void restoreExtraSavedData(const nlohmann::json& newSavedData);
    // The arrow's one record, refilled on every call: "isActive" and
    // "currFrame" (the frame its clip shows, from 1).
    virtual const nlohmann::json& getSaveData();
    // The active flag and the frame come back; the visibility does not.
    virtual void restoreSavedData(const nlohmann::json& newSavedData);

    bool isActive() const { return _isActive; }
    const std::string& destinationRoom() const { return _destinationRoom; }
    unsigned swapDirection() const { return _swapDirection; }
    platform::Clip* clip() const { return _clip; }

    // Room id and direction of the view asked for.
    platform::Signal<const std::string&, unsigned> signalOnShouldSwapRoom;
    nlohmann::json _saveData = nlohmann::json::object();

private:
    void onTapped(platform::Clip* target);

    bool _isActive = true;
    const std::string _destinationRoom;
    const unsigned _swapDirection;
    platform::Clip* const _clip;
    // The tap listener stays in the clip's signal; it checks this first.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
