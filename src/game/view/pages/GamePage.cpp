#include "view/pages/GamePage.h"

#include "config/GameConfig.h"
#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/Tween.h"

GamePage::GamePage(const SizeData&, LanguageManager& languageManager)
    : BasePage(PagesData::PAGEID_GAME, &artbinding::symbol(SYMBOL)), _languageManager(languageManager)
{
    artbinding::buildChildren(*this);
    settingsButton = artbinding::bind<BaseTapButton>(*this, "settingsButton");
    finalCoinButton = artbinding::bind<BaseTapButton>(*this, "finalCoinButton");
    settingsButton->signalOnClicked.add(this, &GamePage::onSettingsOpen);
    finalCoinButton->signalOnClicked.add(this, &GamePage::onFinalCoinTaken);
    roomBedroom1 = std::make_unique<Room_Bedroom1>(child("roomBedroom1"));
    roomBedroom1->signalOnShouldSaveGame.add(this, &GamePage::onShouldSaveGame);
    roomBedroom1->signalOnShouldUnlockAchievement.add(this, &GamePage::onShouldUnlockAchievement);
    shouldShowIntroText = false;
}

GamePage::~GamePage() = default;

bool GamePage::customAppear(const PageParams&)
{
    if (shouldShowIntroText) {
        shouldShowIntroText = false;
        introTextShown = true;
    }
    timerManager.start();
    setY(OFF_SCREEN_Y);
    setVisible(true);
    setAlpha(1);
    platform::Tweens::to(this, SLIDE_MS, {.y = 0.0f, .onComplete = [this] { onAppeared(); }});
    return false;
}

bool GamePage::customDisappear(const PageParams&)
{
    platform::Tweens::to(this, SLIDE_MS, {.y = OFF_SCREEN_Y});
    // The next page comes in at once, without waiting for the slide.
    onDisappeared();
    return false;
}

void GamePage::resetPage()
{
    introTextShown = false;
    timerManager.reset();
    roomBedroom1->reset();
    mainDoorLockSmithStatus = "normal";
}

void GamePage::changeLanguage(unsigned newLanguageid)
{
    if (auto id = GameConfig::getLanguageIdByIndex(newLanguageid)) _languageId = *id;
}

void GamePage::setHandDexterity(const std::string& handDexterityId) { _handDexterityId = handDexterityId; }

nlohmann::json GamePage::getSaveData()
{
    nlohmann::json rooms = nlohmann::json::object();
    rooms[ROOM_BEDROOM1_KEY] = roomBedroom1->getSaveData();
    return nlohmann::json{{KEY_ROOMS_DATA, rooms}, {KEY_TIMER_COUNTER, timerManager.getCurrentTimeInSeconds()}};
}

void GamePage::restoreSavedData(const nlohmann::json& record)
{
    auto rooms = record.find(KEY_ROOMS_DATA);
    if (rooms != record.end() && rooms->is_object()) {
        auto bedroom = rooms->find(ROOM_BEDROOM1_KEY);
        if (bedroom != rooms->end()) roomBedroom1->restoreSavedData(*bedroom);
    }
    auto it = record.find(KEY_TIMER_COUNTER);
    if (it != record.end() && it->is_number()) timerManager.setCurrentTimeInSeconds(it->get<double>());
}

bool GamePage::wasRecordTime() const { return timerManager.getCurrentTimeInSeconds() <= RECORD_TIME_SECONDS; }

bool GamePage::checkFishAlive() const { return roomBedroom1->itemPiranha->status() != ItemBase::STATUS_DEADPIRANHA; }

bool GamePage::checkIsLocksmithHidden() const { return mainDoorLockSmithStatus == "hidden"; }

void GamePage::onShouldSaveGame() { signalOnShouldSaveGame.dispatch(); }

void GamePage::onShouldUnlockAchievement(const std::string& achievementId)
{
    signalOnShouldUnlockAchievement.dispatch(achievementId);
}

void GamePage::onSettingsOpen()
{
    swapTo(PagesData::PAGEID_CONFIG, {PagesData::PAGEID_GAME});
    timerManager.pause();
}

void GamePage::onBackClicked()
{
    disable();
    swapTo(PagesData::PAGEID_MENU);
    timerManager.pause();
}

void GamePage::onFinalCoinTaken() { onShouldPlayOutro(); }

void GamePage::onShouldPlayOutro()
{
    swapTo(PagesData::PAGEID_OUTRO);
    timerManager.pause();
}
