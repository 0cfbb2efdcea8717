#include "view/items/BalconyItems.h"

#include "platform/Random.h"

Item_Bird::Item_Bird(platform::Clip* clip) : RoomItemBase(clip)
{
    status(STATUS_FLYING);
    clip->signalOnEnterFrame.add(this, &Item_Bird::onFlightStep);
    _flying = true;
}

Item_Bird::~Item_Bird() { clip()->signalOnEnterFrame.remove(this, &Item_Bird::onFlightStep); }

void Item_Bird::flyStatic()
{
    clip()->signalOnEnterFrame.remove(this, &Item_Bird::onFlightStep);
    _flying = false;
}

void Item_Bird::onFlightStep()
{
    platform::Clip* c = clip();
    c->setX(c->x() + FLIGHT_STEP);
    if (c->x() > FLIGHT_END_X) {
        c->setX(FLIGHT_START_X);
        c->setY(static_cast<float>(platform::Random::instance().between(0, FLIGHT_MAX_Y)));
    }
}
