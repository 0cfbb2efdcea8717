#include "view/items/BalconyItems.h"

#include "platform/ArtNeeds.h"
#include "platform/Random.h"

Item_Bird::Item_Bird(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_FLYING});
    status(STATUS_FLYING);
    clip->signalOnEnterFrame.add(this, &Item_Bird::onFlightStep);
    _flying = true;
}

Item_Bird::~Item_Bird() { clip()->signalOnEnterFrame.remove(this, &Item_Bird::onFlightStep); }

void Item_Bird::flyStatic() {
    clip()->signalOnEnterFrame.remove(this, &Item_Bird::onFlightStep);
    _flying = false;
}

void Item_Bird::onFlightStep() {
    platform::Clip* c = clip();
    c->setX(c->x() + FLIGHT_STEP);
    if (c->x() > FLIGHT_END_X) {
        c->setX(FLIGHT_START_X);
        c->setY(static_cast<float>(platform::Random::instance().between(0, FLIGHT_MAX_Y)));
    }
}

namespace {
bool flagIn(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

Item_SatelliteDish::Item_SatelliteDish(platform::Clip* clip) : PlainRoomItem(clip, TYPE_STANDARD, STATUS_POSITION1) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_POSITION1, STATUS_POSITION2, STATUS_POSITION3});
}

void Item_SatelliteDish::reset() {
    PlainRoomItem::reset();
    painted = false;
}

void Item_SatelliteDish::getItemSaveData() { _saveData["painted"] = painted; }

void Item_SatelliteDish::restorItemSavedData(const nlohmann::json& newSavedData) {
    painted = flagIn(newSavedData, "painted");
}

PlainBird::PlainBird(platform::Clip* clip, const std::string& startStatus, bool startsHidden)
    : PlainRoomItem(clip, TYPE_STANDARD, startStatus, startsHidden) {}

void PlainBird::reset() {
    PlainRoomItem::reset();
    talkedTo = false;
}

void PlainBird::getItemSaveData() { _saveData["talkedTo"] = talkedTo; }

void PlainBird::restorItemSavedData(const nlohmann::json& newSavedData) { talkedTo = flagIn(newSavedData, "talkedTo"); }
