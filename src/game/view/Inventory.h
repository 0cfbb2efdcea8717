#pragma once
// The open bag: a panel laid over the views that holds the 55 carried
// objects, each in a place of its own in the art. It finds its objects by
// base or current id, marks them picked up and used up, changes their state,
// and passes what they ask for (texts, selections, overlays, saves,
// achievements) on to the game page as its own signals. Bound to the clip
// `inventory` of the game page's art, whose children are the objects.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Clip.h"
#include "platform/Signal.h"
#include "view/InventoryItemBase.h"
#include "view/inventory/InventoryCombinedItems.h"
#include "view/inventory/InventoryKeys.h"
#include "view/inventory/InventoryMouthItems.h"
#include "view/inventory/InventoryPlainItems.h"
#include "view/inventory/InventoryReadingItems.h"
#include "view/inventory/InventorySkullAndSnake.h"
#include "view/inventory/InventoryStateItems.h"

class ActionsPanel;

class Inventory {
public:
    // The panel's symbol in the art.
    inline static const std::string SYMBOL = "Inventory";
    static constexpr float X_RIGHT_HAND = 0;
    static constexpr float X_LEFT_HAND = 75;

    // Binds the 55 objects to the clip's children and hides the panel.
    explicit Inventory(platform::Clip* clip);
    ~Inventory();
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // Gives the panel to every object, so that taps on them read its verb.
    void setActionsPanel(ActionsPanel* panel);

    // The object bearing itemId as base or current id. Throws
    // "getItemIndexByItemId item <id> not found!" when none does.
    std::size_t getItemIndexByItemId(const std::string& itemId) const;
    InventoryItemBase& getItemByItemId(const std::string& itemId) const;
    std::string getItemDescriptionId(const std::string& itemId) const;

    // Got, shown, and selected silently by the id asked for.
    void onItemPickedUp(const std::string& itemId);
    // Used up (hidden); whatever is selected is dropped.
    void onItemUsed(const std::string& itemId);
    // The object's changeStatus; returns its id after the change. Selects
    // nothing: whoever wants the changed object selected asks for it.
    std::string itemChangeState(const std::string& itemId, const std::string& newStatus);

    void appear();
    void disappear();
    bool isShown() const { return _clip->visible(); }

    // One entry per object, keyed by base id.
    nlohmann::json getSaveData();
    // Its text, built again only when an object's record has changed since
    // (as a view's is: see BaseRoom::recordText).
    const std::string& recordText();
    bool recordStale() const;
    // Gives each object the entry under its base id; an object without one
    // keeps its present state.
    void restoreSavedData(const nlohmann::json& newSavedData);
    // Why the record cannot be the bag's (not a record, an object it has
    // not), or "".
    std::string recordShapeProblem(const nlohmann::json& record) const;
    // Every object back to not found, and the panel hidden.
    void reset();
    // x 0 for "right", 75 for any other id.
    void setHandDexterity(const std::string& handDexterityId);

    platform::Clip* clip() const { return _clip; }

    // The objects, in place order.
    std::unique_ptr<InventoryItem_Champagne> item_champagne_graph;
    std::unique_ptr<InventoryItem_Deodorant> item_deodorant_graph;
    std::unique_ptr<InventoryItem_Straw> item_straw_graph;
    std::unique_ptr<InventoryItem_Rings> item_rings_graph;
    std::unique_ptr<InventoryItem_Violet> item_violet_graph;
    std::unique_ptr<InventoryItem_Doll> item_doll_graph;
    std::unique_ptr<InventoryItem_Bread> item_bread_graph;
    std::unique_ptr<InventoryItem_Plate> item_plate_graph;
    std::unique_ptr<InventoryItem_Leaf> item_leaf_graph;
    std::unique_ptr<InventoryItem_Strap> item_strap_graph;
    std::unique_ptr<InventoryItem_Cork> item_cork_graph;
    std::unique_ptr<InventoryItem_Tape> item_tape_graph;
    std::unique_ptr<InventoryItem_Mirror1> item_mirror1_graph;
    std::unique_ptr<InventoryItem_Mirror2> item_mirror2_graph;
    std::unique_ptr<InventoryItem_Mirror3> item_mirror3_graph;
    std::unique_ptr<InventoryItem_Matchbox> item_matchbox_graph;
    std::unique_ptr<InventoryItem_Gum> item_gum_graph;
    std::unique_ptr<InventoryItem_Mallet> item_mallet_graph;
    std::unique_ptr<InventoryItem_Cockroach> item_cockroach_graph;
    std::unique_ptr<InventoryItem_Peg> item_peg_graph;
    std::unique_ptr<InventoryItem_BakingSoda> item_bakingsoda_graph;
    std::unique_ptr<InventoryItem_Feather> item_feather_graph;
    std::unique_ptr<InventoryItem_Cheese> item_cheese_graph;
    std::unique_ptr<InventoryItem_Scale> item_scale_graph;
    std::unique_ptr<InventoryItem_PokerChips> item_pokerchips_graph;
    std::unique_ptr<InventoryItem_Crosswords> item_crosswords_graph;
    std::unique_ptr<InventoryItem_Knife> item_knife_graph;
    std::unique_ptr<InventoryItem_China> item_china_graph;
    std::unique_ptr<InventoryItem_Spine> item_spine_graph;
    std::unique_ptr<InventoryItem_Book2> item_book2_graph;
    std::unique_ptr<InventoryItem_Coke> item_coke_graph;
    std::unique_ptr<InventoryItem_Lens> item_lens_graph;
    std::unique_ptr<InventoryItem_Skull> item_skull_graph;
    std::unique_ptr<InventoryItem_Extinguisher> item_extinguisher_graph;
    std::unique_ptr<InventoryItem_Snake> item_snake_graph;
    std::unique_ptr<InventoryItem_Magnet> item_magnet_graph;
    std::unique_ptr<InventoryItem_SmallSafeKey> item_smallsafekey_graph;
    std::unique_ptr<InventoryItem_FallKey> item_fallkey_graph;
    std::unique_ptr<InventoryItem_SummerKey> item_summerkey_graph;
    std::unique_ptr<InventoryItem_SpringKey> item_springkey_graph;
    std::unique_ptr<InventoryItem_WinterKey> item_winterkey_graph;
    std::unique_ptr<InventoryItem_Vinegar> item_vinegar_graph;
    std::unique_ptr<InventoryItem_RoomKey> item_roomkey_graph;
    std::unique_ptr<InventoryItem_SilverPaint> item_silverpaint_graph;
    std::unique_ptr<InventoryItem_ToiletKey> item_toiletkey_graph;
    std::unique_ptr<InventoryItem_BalconyKey> item_balconykey_graph;
    std::unique_ptr<InventoryItem_Crumbs> item_crumbs_graph;
    std::unique_ptr<InventoryItem_KitchenKey> item_kitchenkey_graph;
    std::unique_ptr<InventoryItem_ClockKey> item_clockkey_graph;
    std::unique_ptr<InventoryItem_Book1> item_book1_graph;
    std::unique_ptr<InventoryItem_ClosetKey> item_closetkey_graph;
    std::unique_ptr<InventoryItem_Adaptor> item_adaptor_graph;
    std::unique_ptr<InventoryItem_Spoon> item_spoon_graph;
    std::unique_ptr<InventoryItem_Hairpin> item_hairpin_graph;
    std::unique_ptr<InventoryItem_Icicle> item_icicle_graph;

    // The 55 objects in place order; every search, save, restore and reset
    // walks this list.
    std::vector<InventoryItemBase*> allInventoryItems;

    platform::Signal<const std::string&> signalOnWriteText;
    // id, description id, whether the actions panel writes its line
    platform::Signal<const std::string&, const std::string&, bool> signalOnItemSelected;
    platform::Signal<> signalOnItemsUnselect;
    platform::Signal<const std::string&> signalOnShouldShowOverlay;
    platform::Signal<> signalOnShouldSaveGame;
    platform::Signal<const std::string&> signalOnShouldUnlockAchievement;
    platform::Signal<> signalOnShouldCheckAnimalsTalkedTo;

private:
    template <class T>
    std::unique_ptr<T> bindItem(const std::string& childName);
    void connect(InventoryItemBase& item);

    // What the objects ask for.
    void onShouldSelectInventoryItem(const std::string& itemId, bool useDefaultText);
    void onShouldWrite(const std::string& textId);
    void onPickUpItem(const std::string& itemId);
    void onUseItem(const std::string& itemId);
    void onChangeItemStatus(const std::string& itemId, const std::string& newStatus, bool selectItNow);
    void onShowOverlay(const std::string& overlayId);
    void onShouldSave();
    void onShouldUnlockAchievement(const std::string& achievementId);
    void onShouldCheckAnimalsTalkedTo();

    platform::Clip* const _clip;
    ChangeFlag _changes;
    std::string _recordText;
    std::size_t _recordedItems = 0;
};
