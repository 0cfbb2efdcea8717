#pragma once
// The story between the final coin and the final page: eleven pictures over
// a bedroom backdrop that shows the piranha and the air pump as the player
// left them.
#include <memory>

#include "framework/model/SizeData.h"
#include "view/pages/BaseStoryPage.h"
#include "view/rooms/Room_Bedroom1.h"

class OutroPage : public BaseStoryPage {
public:
    inline static const std::string SYMBOL = "OutroPage";
    static constexpr unsigned FRAMES_PER_LANGUAGE = 11;

    explicit OutroPage(const SizeData& sizeData);

    // "alive" or "deadpiranha"; "animationLoop" or "pegged".
    void setPiranhaStatus(const std::string& newStatus);
    void setRespiratorStatus(const std::string& newStatus);

    std::unique_ptr<Room_Bedroom1> bedroomBack;
};
