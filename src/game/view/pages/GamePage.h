#pragma once
// The page on which the game is played ("game"). This is the page's frame:
// what the main class and the save store use of it, the play timer, the
// slide in and out, the settings and back requests and the way to the outro.
// The views, the actions panel, the inventory and the overlays come with the
// game screen itself.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/model/SizeData.h"
#include "framework/ui/BaseTapButton.h"
#include "framework/utils/TimerManager.h"
#include "framework/view/BasePage.h"
#include "model/LanguageManager.h"
#include "view/rooms/Room_Bedroom1.h"

class GamePage : public BasePage, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "GamePage";
    static constexpr float OFF_SCREEN_Y = -900;
    static constexpr double SLIDE_MS = 500;
    static constexpr unsigned RECORD_TIME_SECONDS = 671;
    inline static const std::string KEY_TIMER_COUNTER = "timerCounter";
    inline static const std::string KEY_ROOMS_DATA = "roomsData";
    // A view's record is keyed by its place among the views.
    inline static const std::string ROOM_BEDROOM1_KEY = "13";

    GamePage(const SizeData& sizeData, LanguageManager& languageManager);
    ~GamePage() override;

    bool customAppear(const PageParams& restParams) override;
    bool customDisappear(const PageParams& restParams) override;
    void resetPage() override;
    void goBack() override { onBackClicked(); }
    void changeLanguage(unsigned newLanguageid) override;
    void setHandDexterity(const std::string& handDexterityId);

    nlohmann::json getSaveData();
    void restoreSavedData(const nlohmann::json& record);

    // The questions of the game's end.
    bool wasRecordTime() const;
    bool checkFishAlive() const;
    bool checkIsLocksmithHidden() const;

    const std::string& handDexterityId() const { return _handDexterityId; }
    const std::string& languageId() const { return _languageId; }

    bool shouldShowIntroText = false;
    // Set when the intro text would open (the overlay comes with the screen).
    bool introTextShown = false;
    TimerManager timerManager;
    std::unique_ptr<Room_Bedroom1> roomBedroom1;
    // The locksmith at the main door, until the first living-room wall lands.
    std::string mainDoorLockSmithStatus = "normal";

    BaseTapButton* settingsButton;
    BaseTapButton* finalCoinButton;

    platform::Signal<> signalOnShouldSaveGame;
    platform::Signal<const std::string&> signalOnShouldUnlockAchievement;

private:
    void onShouldSaveGame();
    void onShouldUnlockAchievement(const std::string& achievementId);
    void onSettingsOpen();
    void onBackClicked();
    void onFinalCoinTaken();
    void onShouldPlayOutro();

    LanguageManager& _languageManager;
    std::string _handDexterityId = "right";
    std::string _languageId = "english";
};
