#include "view/items/Bedroom1Items.h"

#include <limits>

#include "platform/ArtNeeds.h"

namespace {

// The last frame of the loop that starts at the label: the frame before the
// next label, or the clip's last frame.
int loopEnd(const platform::Clip& clip, const std::string& label) {
    const platform::Symbol* s = clip.symbol();
    if (!s || !clip.hasLabel(label)) return clip.totalFrames();
    const int start = clip.frameOfLabel(label);
    int next = std::numeric_limits<int>::max();
    for (const auto& [name, frame] : s->labels)
        if (frame > start && frame < next) next = frame;
    return next == std::numeric_limits<int>::max() ? clip.totalFrames() : next - 1;
}

// Plays the status's loop again once it has reached its end.
void keepLooping(platform::Clip& clip, const std::string& status) {
    if (clip.hasLabel(status) && clip.currentFrame() >= loopEnd(clip, status)) clip.gotoAndPlay(status);
}

}  // namespace

Item_Piranha::Item_Piranha(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_ALIVE, STATUS_DEADPIRANHA});
    status(STATUS_ALIVE);
    clip->signalOnEnterFrame.add(this, &Item_Piranha::onFrame);
}

Item_Piranha::~Item_Piranha() { clip()->signalOnEnterFrame.remove(this, &Item_Piranha::onFrame); }

void Item_Piranha::reset() {
    resetBase();
    talkedTo = false;
    status(STATUS_ALIVE);
}

void Item_Piranha::onFrame() {
    // Keeps the living or the knocked-out loop going.
    if (status() == STATUS_ALIVE || status() == STATUS_DEADPIRANHA) keepLooping(*clip(), status());
}

void Item_Piranha::getItemSaveData() { _saveData["talkedTo"] = talkedTo; }

void Item_Piranha::restorItemSavedData(const nlohmann::json& newSavedData) {
    auto it = newSavedData.find("talkedTo");
    talkedTo = it != newSavedData.end() && it->is_boolean() && it->get<bool>();
}

Item_Respirator::Item_Respirator(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_ANIMATIONLOOP, STATUS_PEGGED});
    status(STATUS_ANIMATIONLOOP);
    clip->signalOnEnterFrame.add(this, &Item_Respirator::onFrame);
}

Item_Respirator::~Item_Respirator() { clip()->signalOnEnterFrame.remove(this, &Item_Respirator::onFrame); }

void Item_Respirator::onFrame() {
    if (status() == STATUS_ANIMATIONLOOP) keepLooping(*clip(), status());
}

void Item_Respirator::reset() {
    resetBase();
    status(STATUS_ANIMATIONLOOP);
}

// The copy of the trunk's padlock: the game page shows it frozen, then shattered.
Item_PadlockSide::Item_PadlockSide(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_FROZEN, STATUS_SHATTERED});
    clip->gotoAndStop(1);
}

Item_PadlockDebris::Item_PadlockDebris(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) { hidden(true); }

void Item_PadlockDebris::reset() {
    resetBase();
    hidden(true);
}

Item_SideChest::Item_SideChest(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_CLOSED, STATUS_OPENED});
    clip->gotoAndStop(1);
}

void Item_SideChest::reset() {
    resetBase();
    setStatus(STATUS_CLOSED, true);
}

Item_ClosetKey::Item_ClosetKey(platform::Clip* clip) : RoomItemBase(clip) {}
