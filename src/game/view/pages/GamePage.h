#pragma once
// The page on which the game is played ("game"). It owns the 21 views and
// the rooms manager that switches them, the actions panel, the text box, the
// bag, the three overlays, the play timer and the animation that ends the
// game, and it is the hub of the game screen: every request of an object
// arrives here through its view and the rooms manager, or through the bag,
// and is carried out here or passed up to the main class.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "control/OverlaysManager.h"
#include "control/RoomsManager.h"
#include "framework/model/SizeData.h"
#include "framework/utils/TimerManager.h"
#include "framework/view/BasePage.h"
#include "model/LanguageManager.h"
#include "view/ActionsPanel.h"
#include "view/GameTextBox.h"
#include "view/Inventory.h"
#include "view/overlays/Overlay_Crosswords.h"
#include "view/overlays/Overlay_IntroText.h"
#include "view/overlays/Overlay_Storybook.h"
#include "view/pages/OutroHitAnimation.h"
#include "view/rooms/RoomsFactory.h"

// The views are the page's own fields (one a row of model/RoomsList.h),
// filled by the rooms factory.
class GamePage : public BasePage, public BackKeyTarget, public GameRooms {
public:
    inline static const std::string SYMBOL = "GamePage";
    static constexpr float OFF_SCREEN_Y = -900;
    static constexpr double SLIDE_MS = 500;
    static constexpr unsigned RECORD_TIME_SECONDS = 671;
    // Where the hand puts the text box, and the frame and mask of the view area.
    static constexpr float TEXT_BOX_X_RIGHT_HAND = 11.5f;
    static constexpr float TEXT_BOX_X_LEFT_HAND = 81.5f;
    static constexpr float ROOMS_FRAME_X_RIGHT_HAND = 0;
    static constexpr float ROOMS_FRAME_X_LEFT_HAND = 75.4f;

    // The keys of the game record.
    inline static const std::string KEY_ACTION_PANEL = "actionPanel";
    inline static const std::string KEY_CURRENT_ITEM = "currentItem";
    inline static const std::string KEY_CURRENT_ACTION = "currentAction";
    inline static const std::string KEY_INVENTORY_DATA = "inventoryData";
    inline static const std::string KEY_ROOMS_DATA = "roomsData";
    inline static const std::string KEY_CROSSWORD_NUMBERS = "crosswordNumbers";
    inline static const std::string KEY_CURRENT_ROOM = "currentRoom";
    inline static const std::string KEY_TIMER_COUNTER = "timerCounter";

    // Builds and wires the whole game screen on the page's art; the size
    // data is not kept.
    GamePage(const SizeData& sizeData, LanguageManager& languageManager);
    ~GamePage() override;

    bool customAppear(const PageParams& restParams) override;
    bool customDisappear(const PageParams& restParams) override;
    void enable() override {}
    void disable() override {}
    // A new game: bag, panel, views, text, timer, hit animation and crossword
    // back to their start, and the first living-room wall shown.
    void resetPage() override;
    void goBack() override { onBackClicked(); }
    // 1 English, 2 Spanish; any other index changes nothing.
    void changeLanguage(unsigned newLanguageid) override;
    // "left" lays the screen out for the left hand; anything else is "right".
    void setHandDexterity(const std::string& handDexterityId);

    // A new "game_data" record.
    nlohmann::json getSaveData();
    // The text of that record as the store writes it, joined from the bag's
    // and each view's kept text; only what changed is built again. Builds
    // that check themselves also build the whole record and stop the game
    // when the two differ.
    std::string saveText();
    // Applies a "game_data" record, checking what it reads. A record that
    // cannot be applied at all (its shape checked first: the views' and the
    // bag's records, no more than the game has) leaves the game as a new one
    // and raises.
    void restoreSavedData(const nlohmann::json& newSavedData);
    // The last restore used every value: nothing was reset alone.
    bool restoredWhole() const { return _restoredWhole; }
    // Why the record cannot be trusted at all, or "".
    std::string recordShapeProblem(const nlohmann::json& record) const;

    // The questions of the game's end.
    bool wasRecordTime() const;
    bool checkFishAlive() const;
    bool checkIsLocksmithHidden() const;

    // Draws a new crossword order and hands it on.
    void resetCrosswordTiles();
    // Hands the present order to the crossword overlay and the tiles.
    void onSetCrosswordTiles();

    // The hand the screen is laid out for, and the language id the page's
    // pictures show.
    const std::string& handDexterityId() const { return _handDexterityId; }
    const std::string& currentLanguageId() const { return _languageId; }

    // Placed in the page's art.
    platform::Clip* back_mc;
    platform::Clip* roomsBorder;
    platform::Clip* roomsMask;
    std::unique_ptr<GameTextBox> gameTextBox;
    std::unique_ptr<ActionsPanel> actionsPanel;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<Overlay_IntroText> overlayIntroText;
    std::unique_ptr<Overlay_Crosswords> overlayCrossword;
    std::unique_ptr<Overlay_Storybook> overlayStorybook;
    std::unique_ptr<OutroHitAnimation> outroHitAnimation;

    TimerManager timerManager;
    OverlaysManager overlaysManager;
    RoomsManager roomsManager;
    // The crossword order: the numbers 1 to 7, each once, joined by ",".
    std::string crosswordsTiles;
    // Set by the main class when a new game is confirmed; the next
    // appearance opens the intro text and clears it.
    bool shouldShowIntroText = false;

    platform::Signal<> signalOnShouldSaveGame;
    platform::Signal<const std::string&> signalOnShouldUnlockAchievement;

    // Writing: a key, or the texts of a list of keys run together.
    void onWriteMessage(const std::string& textId, const std::vector<std::string>& multipleTextIds = {});
    // A literal pair: the Spanish text in Spanish, the English one otherwise.
    void onWriteMessageOld(const std::string& englishText, const std::string& spanishText);

    // ---- Links between views, the sunbeam path and the checks that span
    // views (GamePageLinks.cpp, GamePageSunBeams.cpp, GamePageAchievements.cpp).
    // Shows and sets the 17 beam segments and the matchbox from the objects
    // that steer the beam; run only by the views' signals that change those.
    void updateSunBeams();
    // Each may ask for its achievement, again at every signal that finds it due.
    void checkDisgustingThingsLicked();
    void onCheckAnimalsTalkedTo();
    void checkAllStrangeKeysTaken();

private:
    // Each view signal of the links, the beam and the checks to its one handler.
    void connectLinks();
    // The labels the beam goes to on its segments and on the matchbox.
    void needSunBeamLabels() const;
    void onClockDoorOpened();
    void onClockDoorClosed();
    void onClockLensPushed();
    void onClockLensTaken();
    void onLiving2DoorOpened();
    void onLiving2DoorClosed();
    void onLeftSpeakerBroken();
    void onLiving4PlateChangeState(const std::string& newStatus);
    void onLiving4PlateAppear();
    void onLiving4PlateDisappear();
    void onLiving4DoorOpened();
    void onLiving4DoorClosed();
    void onSafe1Opened();
    void onSafe1OpenedForRealsies();
    void onSafe1SpringDoorClosed();
    void onSafe1SummerDoorClosed();
    void onSafe1FallDoorClosed();
    void onSafe1WinterDoorClosed();
    void onSafe1SpringKeyPlaced();
    void onSafe1SummerKeyPlaced();
    void onSafe1FallKeyPlaced();
    void onSafe1WinterKeyPlaced();
    void onSafe1SpringSlotChanged();
    void onSafe1WinterSlotChanged();
    void onSafe1FallSlotChanged();
    void onBirdPerched();
    void onVioletTaken();
    void onPlantPotHolderStatusChanged(const std::string& newStatus);
    void onKitchen1Cabinet1Opened();
    void onKitchen1Cabinet1Closed();
    void onKitchen1Cabinet2Opened();
    void onKitchen1Cabinet2Closed();
    void onFridgeOpened();
    void onFridgeClosed();
    void onSinkAddedCoke();
    void onSinkAddedSoda();
    void onKitchen2MirrorHanged();
    void onKitchen2MirrorUnhanged();
    void onKitchen2PegHanged();
    void onKitchen2PegUnhanged();
    void onKitchen3CabinetOpened();
    void onKitchen3CabinetClosed();
    void onWashingMachineFixed();
    void onWashingMachinePanelOpened();
    void onPadlockFrozen();
    void onPadlockShattered();
    void onChestOpened();
    void onBedCorner1StatusChanged(const std::string& newStatus);
    void onBedroom4DoorOpened();
    void onCurtainBurntOut();
    void onCurtainRingsTaken();
    // ---- end of the links between views

private:
    void connectPanel();
    void connectInventory();
    void connectRooms();
    // The text of a key in the current language; "" and a debug line when
    // the catalogue has none.
    std::string textOf(const std::string& textId) const;
    void onWriteSingleMessage(const std::string& textId);
    // Writes the shown message in the current language.
    void writeShownMessage();

    void onItemSelected(const std::string& newItemId, const std::string& newItemDescriptionId, bool useDefaultText);
    void onShouldSelectItem(const std::string& newItemId);
    void onItemsUnselected();
    void onItemPickedUp(const std::string& itemId);
    void onItemUsed(const std::string& itemId);
    void onItemChangeState(const std::string& itemId, const std::string& newState, bool selectItNow);
    void onInventoryToggled(bool value);
    void onShouldShowOverlay(const std::string& overlayId);
    void onShouldSaveGame();
    void onShouldUnlockAchievement(const std::string& achievementId);
    void onSettingsOpen();
    void onBackClicked();
    void onFinalCoinTaken();
    void onShouldPlayOutro();

    // The restore's steps; see GamePageSaveRecord.cpp.
    void applySavedData(const nlohmann::json& record);
    std::string restorableItem(const nlohmann::json& record) const;
    std::string restorableRoom(const nlohmann::json& record) const;
    void restoreLinks();

    bool _restoredWhole = true;
    LanguageManager& _languageManager;
    std::string _handDexterityId = "right";
    std::string _languageId = "english";
    // What the text box shows, as it was asked for (catalogue keys, or a
    // literal pair), so that a change of language writes it again.
    struct ShownMessage {
        std::vector<std::string> keys;
        std::string english, spanish;
        bool literal = false;
    } _shownMessage;
};
