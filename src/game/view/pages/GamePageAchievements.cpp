// The achievements that no single view can decide: the page looks at the
// objects of several views each time one of them may have completed the set.
// The checks remember nothing, so every signal that finds the set complete
// asks again; the main class passes every request on.
#include "model/AchievementsData.h"
#include "view/inventory/InventorySkullAndSnake.h"
#include "view/pages/GamePage.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Bathroom1.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Bedroom4.h"
#include "view/rooms/Room_Kitchen1.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Table.h"
#include "view/rooms/Room_UnderTable.h"

void GamePage::checkDisgustingThingsLicked() {
    if (roomUnderTable->itemGumBlue->wasLicked && roomUnderTable->itemGumPink->wasLicked &&
        roomUnderTable->itemGumGreen->wasLicked && roomKitchen1->itemSink->wasLicked &&
        roomBathroom2->itemToiletBowl->wasLicked && roomBathroom2->itemBidet->wasLicked)
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementYuckityYuck);
}

void GamePage::onCheckAnimalsTalkedTo() {
    // The snake counts whether it was talked to in its terrarium or in the bag.
    const bool snake = inventory->item_snake_graph->talkedTo || roomBedroom4->itemSnake->talkedTo;
    const bool bird = roomBalcony->itemBird->talkedTo || roomBalcony->itemBirdPerch->talkedTo;
    if (snake && bird && roomBedroom1->itemPiranha->talkedTo && roomBathroom1->itemCockroach->talkedTo)
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementBeastWhisperer);
}

void GamePage::checkAllStrangeKeysTaken() {
    if (roomBalcony->checkStrangeKeysTaken() && roomTable->checkStrangeKeysTaken() &&
        roomLiving3->checkStrangeKeysTaken())
        signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementKeyHunt);
}
