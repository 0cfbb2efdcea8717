#pragma once
// The story between the final coin and the final page: eleven pictures over
// a bedroom backdrop that shows the piranha and the air pump as the player
// left them.
#include <memory>

#include "framework/model/SizeData.h"
#include "framework/ui/BaseTapButton.h"
#include "view/pages/BaseSkippableAnimation.h"
#include "view/rooms/Room_Bedroom1.h"

class OutroPage : public BaseSkippableAnimation, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "OutroPage";
    static constexpr unsigned FRAMES_PER_LANGUAGE = 11;

    explicit OutroPage(const SizeData& sizeData);

    void changeLanguage(unsigned newLanguageid) override;
    void enable() override;
    void disable() override;
    void resetPage() override { reset(); }
    void goBack() override;

    // "alive" or "deadpiranha"; "animationLoop" or "pegged".
    void setPiranhaStatus(const std::string& newStatus);
    void setRespiratorStatus(const std::string& newStatus);

    BaseTapButton* skipButton;
    BaseTapButton* continueButton;
    std::unique_ptr<Room_Bedroom1> bedroomBack;
};
