#include "view/items/Living2Items.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"

Item_Living2Painting::Item_Living2Painting(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_MOVED});
}

void Item_Living2Painting::onItemLooked() {
    if (status() == STATUS_NORMAL)
        signalOnShouldWriteOld.dispatch("A rainbow over a meadow. Something behind it spoils the view.",
                                        "Un arcoíris sobre un prado. Algo detrás le arruina la vista.");
    else
        signalOnShouldWriteOld.dispatch("The painting lies on the floor, face to the wall.",
                                        "El cuadro está en el piso, mirando a la pared.");
}

void Item_Living2Painting::onItemUsed() {
    if (status() == STATUS_NORMAL) {
        signalOnShouldWriteOld.dispatch("You lift the painting off its nail and set it down.",
                                        "Descolgás el cuadro y lo dejás en el piso.");
        status(STATUS_MOVED);
        signalOnMovedAway.dispatch();
    } else if (status() == STATUS_MOVED) {
        signalOnShouldWriteOld.dispatch("You hang the painting back where it was.",
                                        "Volvés a colgar el cuadro donde estaba.");
        status(STATUS_NORMAL);
        signalOnHang.dispatch();
    }
}

void Item_Living2Painting::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_MIRROR1 && status() == STATUS_NORMAL) {
        signalOnShouldWriteOld.dispatch("The mirror piece fits the frame's corner perfectly.",
                                        "El pedazo de espejo calza justo en la esquina del marco.");
        signalOnItemUsed.dispatch(InventoryData::ITEMID_MIRROR1);
        signalOnMirrorPlaced.dispatch();
    } else {
        cantDo();
    }
}

// The view shows it placed once the mirror piece is in the painting's corner.
Item_Living2Mirror::Item_Living2Mirror(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {STATUS_PLACED});
}
void Item_Living2Mirror::onItemLooked() { signalOnShouldWrite.dispatch("look_mirrorplaced"); }
void Item_Living2Mirror::onItemTaken() { signalOnShouldWrite.dispatch("take_mirrorplaced"); }
