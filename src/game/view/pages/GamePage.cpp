/*
 * Joins the parts of the game screen, which know the page only through signals. The constructor
 * builds the parts from the art, then the views, then the connections. After that a request from a
 * view travels through roomsManager to a handler here, which passes it to the bag, the panel, the
 * text box or an overlay, or raises it again as a signal of the page. The text box shows what
 * _shownMessage holds, so a line can be written again in another language. The play timer runs
 * from customAppear until one of the handlers that leave the page pauses it.
 */
#include "view/pages/GamePage.h"

#include <algorithm>
#include <optional>

#include "config/GameConfig.h"
#include "framework/view/ArtBinding.h"
#include "model/OverlaysData.h"
#include "model/PagesData.h"
#include "model/RoomsData.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Safe2.h"

GamePage::GamePage(const SizeData&, LanguageManager& languageManager)
    : BasePage(PagesData::PAGEID_GAME, &artbinding::symbol(SYMBOL)), _languageManager(languageManager) {
    // The children must exist before the child() calls below look them up by name.
    artbinding::buildChildren(*this);
    back_mc = child("back_mc");
    roomsBorder = child("roomsBorder");
    roomsMask = child("roomsMask");
    gameTextBox = std::make_unique<GameTextBox>(child("gameTextBox"));
    actionsPanel = std::make_unique<ActionsPanel>(child("actionsPanel"));
    inventory = std::make_unique<Inventory>(child("inventory"));
    overlayIntroText = std::make_unique<Overlay_IntroText>(child("overlayIntroText"));
    overlayCrossword = std::make_unique<Overlay_Crosswords>(child("overlayCrossword"));
    overlayStorybook = std::make_unique<Overlay_Storybook>(child("overlayStorybook"));
    outroHitAnimation = std::make_unique<OutroHitAnimation>(child("outroHitAnimation"));

    connectPanel();
    connectInventory();

    overlaysManager.addOverlay(overlayIntroText.get());
    overlaysManager.addOverlay(overlayCrossword.get());
    overlaysManager.addOverlay(overlayStorybook.get());

    // Fills the GameRooms part of the page with the views and leaves its other fields alone.
    // connectRooms and connectLinks go through these pointers, so they must come after this line.
    static_cast<GameRooms&>(*this) = RoomsFactory::build(*this);
    RoomsFactory::registerAll(*this, roomsManager);
    connectRooms();
    connectLinks();
    needSunBeamLabels();

    outroHitAnimation->signalOnAnimationFinished.add(this, &GamePage::onShouldPlayOutro);

    shouldShowIntroText = false;
    // Stands last because it hands the order to the crossword overlay and to roomBathroom2, which
    // must both exist by now.
    resetCrosswordTiles();
}

GamePage::~GamePage() = default;

void GamePage::connectPanel() {
    actionsPanel->signalOnWriteText.add(this, &GamePage::onWriteMessage);
    actionsPanel->signalOnInventoryToggled.add(this, &GamePage::onInventoryToggled);
    actionsPanel->signalOnSettingsClicked.add(this, &GamePage::onSettingsOpen);
}

void GamePage::connectInventory() {
    inventory->signalOnWriteText.add(this, &GamePage::onWriteSingleMessage);
    inventory->signalOnItemSelected.add(this, &GamePage::onItemSelected);
    inventory->signalOnItemsUnselect.add(this, &GamePage::onItemsUnselected);
    inventory->signalOnShouldShowOverlay.add(this, &GamePage::onShouldShowOverlay);
    inventory->signalOnShouldSaveGame.add(this, &GamePage::onShouldSaveGame);
    inventory->signalOnShouldUnlockAchievement.add(this, &GamePage::onShouldUnlockAchievement);
    // The bag and the rooms manager are given the panel as a plain pointer; the page keeps the
    // ownership.
    inventory->setActionsPanel(actionsPanel.get());
}

void GamePage::connectRooms() {
    roomsManager.setActionsPanel(actionsPanel.get());
    roomsManager.signalOnShouldWrite.add(this, &GamePage::onWriteSingleMessage);
    roomsManager.signalOnShouldWriteOld.add(this, &GamePage::onWriteMessageOld);
    roomsManager.signalOnItemPickedUp.add(this, &GamePage::onItemPickedUp);
    roomsManager.signalOnItemUsed.add(this, &GamePage::onItemUsed);
    roomsManager.signalOnItemChangeState.add(this, &GamePage::onItemChangeState);
    roomsManager.signalOnShouldShowOVerlay.add(this, &GamePage::onShouldShowOverlay);
    roomsManager.signalOnShouldSaveGame.add(this, &GamePage::onShouldSaveGame);
    roomsManager.signalOnShouldUnlockAchievement.add(this, &GamePage::onShouldUnlockAchievement);
    roomsManager.signalOnShouldSelectInventoryItem.add(this, &GamePage::onShouldSelectItem);
    roomSafe2->signalOnCoinTaken.add(this, &GamePage::onFinalCoinTaken);
}

// --- appearing and leaving

bool GamePage::customAppear(const PageParams&) {
    if (shouldShowIntroText) {
        shouldShowIntroText = false;
        overlaysManager.onShouldOpenOverlay(OverlaysData::OVERLAYID_INTROTEXT);
    }
    outroHitAnimation->reset();
    timerManager.start();
    // The page starts at -900 and slides to 0 in 500 ms. onAppeared is called when the slide ends,
    // not when the page becomes visible.
    setY(OFF_SCREEN_Y);
    setVisible(true);
    setAlpha(1);
    platform::Tweens::to(this, SLIDE_MS, {.y = 0.0f, .onComplete = [this] { onAppeared(); }});
    return false;
}

bool GamePage::customDisappear(const PageParams&) {
    platform::Tweens::to(this, SLIDE_MS, {.y = OFF_SCREEN_Y});
    // The next page comes in at once, without waiting for the slide.
    onDisappeared();
    return false;
}

void GamePage::resetPage() {
    inventory->reset();
    actionsPanel->reset();
    roomsManager.reset();
    // Emptied together with the text box; otherwise the next change of language would write the
    // last line of the old game again.
    _shownMessage = {};
    gameTextBox->clear();
    timerManager.reset();
    outroHitAnimation->reset();
    resetCrosswordTiles();
    // The save this asks for is dropped: a new game starts from another page.
    roomsManager.onShouldSwapRoom(RoomsData::ROOMID_LIVING_1);
}

// --- language and hand

void GamePage::changeLanguage(unsigned newLanguageid) {
    std::optional<std::string> id = GameConfig::getLanguageIdByIndex(newLanguageid);
    if (!id) {
        platform::debugLine("game page: no language of index " + std::to_string(newLanguageid) + "; nothing changes");
        return;
    }
    // The views and overlays below take the id, such as "english", and not the index.
    _languageId = *id;
    roomSafe2->onLanguageChanged(_languageId);
    overlayStorybook->changeLanguage(_languageId);
    overlayIntroText->changeLanguage(_languageId);
    // A line written before the change (the verb line of a restored game)
    // must not stay in the old language beside the panel's new one.
    writeShownMessage();
}

void GamePage::setHandDexterity(const std::string& handDexterityId) {
    // One id for the whole screen, so that no part lays itself out for a
    // hand the others do not know.
    const bool left = handDexterityId == GameConfig::HANDDEXTERITY_ID_LEFTHANDED;
    _handDexterityId = left ? GameConfig::HANDDEXTERITY_ID_LEFTHANDED : GameConfig::HANDDEXTERITY_ID_RIGHTHANDED;
    gameTextBox->clip()->setX(left ? TEXT_BOX_X_LEFT_HAND : TEXT_BOX_X_RIGHT_HAND);
    const float frameX = left ? ROOMS_FRAME_X_LEFT_HAND : ROOMS_FRAME_X_RIGHT_HAND;
    // Frame and mask share one x (75.4 for the left hand, 0 for the right), or the border would no
    // longer surround the visible part of the views.
    roomsBorder->setX(frameX);
    roomsMask->setX(frameX);
    roomsManager.setHandDexterity(_handDexterityId);
    actionsPanel->setHandDexterity(_handDexterityId);
    inventory->setHandDexterity(_handDexterityId);
}

// --- messages

std::string GamePage::textOf(const std::string& textId) const {
    // A key without text gives an empty string, so in a joined message it drops out and the other
    // keys still show.
    if (std::optional<std::string> text = _languageManager.getString(textId)) return *text;
    platform::debugLine("no text for the key \"" + textId + "\" in " + _languageManager.language());
    return "";
}

void GamePage::onWriteMessage(const std::string& textId, const std::vector<std::string>& multipleTextIds) {
    // A list that is not empty replaces textId; the two are not joined. The keys are stored rather
    // than their texts, which is what lets writeShownMessage translate the line later.
    _shownMessage = {multipleTextIds.empty() ? std::vector<std::string>{textId} : multipleTextIds, "", "", false};
    writeShownMessage();
}

// A default argument is not part of a member function's type, so signals that carry a single key
// need this form instead of onWriteMessage.
void GamePage::onWriteSingleMessage(const std::string& textId) { onWriteMessage(textId); }

void GamePage::onWriteMessageOld(const std::string& englishText, const std::string& spanishText) {
    _shownMessage = {{}, englishText, spanishText, true};
    writeShownMessage();
}

// The language is read from _languageManager and not from _languageId, so the manager must already
// be in the new language when changeLanguage calls this.
void GamePage::writeShownMessage() {
    if (_shownMessage.literal) {
        const bool spanish = _languageManager.language() == GameConfig::LANGUAGE_ID_SPANISH;
        gameTextBox->writeMessage(spanish ? _shownMessage.spanish : _shownMessage.english);
        return;
    }
    std::string message;
    // The texts are run together with nothing between them; a space between two parts has to come
    // from the catalogue.
    for (const std::string& id : _shownMessage.keys) message += textOf(id);
    gameTextBox->writeMessage(message);
}

// --- selection and the bag

void GamePage::onItemSelected(const std::string& newItemId, const std::string& newItemDescriptionId,
                              bool useDefaultText) {
    actionsPanel->setSelectedItem(newItemId, newItemDescriptionId, useDefaultText);
}

void GamePage::onShouldSelectItem(const std::string& newItemId) {
    onItemSelected(newItemId, inventory->getItemDescriptionId(newItemId), false);
}

void GamePage::onItemsUnselected() { actionsPanel->clearSelectedItem(); }

void GamePage::onItemPickedUp(const std::string& itemId) { inventory->onItemPickedUp(itemId); }

void GamePage::onItemUsed(const std::string& itemId) { inventory->onItemUsed(itemId); }

void GamePage::onItemChangeState(const std::string& itemId, const std::string& newState, bool selectItNow) {
    // The bag answers with the id to use after the change. The selection and the description
    // lookup both take that id, because itemId names the item as it was before.
    const std::string newId = inventory->itemChangeState(itemId, newState);
    if (selectItNow) onItemSelected(newId, inventory->getItemDescriptionId(newId), false);
}

void GamePage::onInventoryToggled(bool value) {
    if (value)
        inventory->appear();
    else
        inventory->disappear();
}

void GamePage::onShouldShowOverlay(const std::string& overlayId) { overlaysManager.onShouldOpenOverlay(overlayId); }

// --- requests for the main class

void GamePage::onShouldSaveGame() { signalOnShouldSaveGame.dispatch(); }

void GamePage::onShouldUnlockAchievement(const std::string& achievementId) {
    signalOnShouldUnlockAchievement.dispatch(achievementId);
}

void GamePage::onSettingsOpen() {
    // The extra value tells the settings page to come back here and to offer the quit button.
    swapTo(PagesData::PAGEID_CONFIG, {PagesData::PAGEID_GAME});
    // Time spent in the settings is not counted: the timer stands until customAppear starts it
    // again.
    timerManager.pause();
}

void GamePage::onBackClicked() {
    leaveFor(PagesData::PAGEID_MENU);
    timerManager.pause();
}

// --- the end of the game

void GamePage::onFinalCoinTaken() { outroHitAnimation->playAnimation(); }

// Runs when the hit animation has finished, not when the coin is taken, so the animation still
// counts as play time. The pause then holds the time that wasRecordTime compares.
void GamePage::onShouldPlayOutro() {
    swapTo(PagesData::PAGEID_OUTRO);
    timerManager.pause();
}

// The limit is inclusive: 671 seconds, or 11 minutes 11 seconds, is still a record and 672 is not.
bool GamePage::wasRecordTime() const { return timerManager.getCurrentTimeInSeconds() <= RECORD_TIME_SECONDS; }

// Any status other than the dead one counts as alive.
bool GamePage::checkFishAlive() const { return roomBedroom1->itemPiranha->status() != ItemBase::STATUS_DEADPIRANHA; }

bool GamePage::checkIsLocksmithHidden() const {
    return roomLiving1->itemMainDoorLockSmith->status() == ItemBase::STATUS_HIDDEN;
}

// --- the crossword order

void GamePage::resetCrosswordTiles() {
    crosswordsTiles.clear();
    std::vector<int> left = {1, 2, 3, 4, 5, 6, 7};
    while (!left.empty()) {
        // Picks a place in the list of numbers not yet drawn. With seven left, a draw of 0.5 gives
        // 3.5, cut to index 3, which is the number 4. With 4 removed, the same draw over six gives
        // index 3 again, now the number 5. Erasing the picked number is what keeps it from coming
        // twice.
        auto index = static_cast<std::size_t>(platform::Random::instance().next() * static_cast<double>(left.size()));
        // A number just below 1 times the count may round up to the count.
        index = std::min(index, left.size() - 1);
        crosswordsTiles += std::to_string(left[index]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
        // No comma after the last number, since onSetCrosswordTiles would read one as an empty
        // eighth entry.
        if (!left.empty()) crosswordsTiles += ",";
    }
    onSetCrosswordTiles();
}

// Splits the order at its commas for the overlay, while roomBathroom2 gets the joined string as it
// is. "3,1,2" becomes the entries 3, 1 and 2. The characters are not checked, so crosswordsTiles
// must already be well formed.
void GamePage::onSetCrosswordTiles() {
    std::vector<std::string> numbers;
    std::string number;
    for (char c : crosswordsTiles) {
        if (c == ',') {
            numbers.push_back(number);
            number.clear();
        } else {
            number += c;
        }
    }
    // No comma follows the last number, so the loop leaves it in the buffer and it is added here.
    numbers.push_back(number);
    overlayCrossword->setTiles(numbers);
    roomBathroom2->setTiles(crosswordsTiles);
}
