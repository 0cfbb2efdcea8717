#pragma once
// The views of the game screen on a stage, built from the art the program
// carries, registered with a rooms manager and given the actions panel of the
// real art, as the game page sets them up.
#include <memory>
#include <stdexcept>
#include <string>

#include "control/RoomsManager.h"
#include "platform/ArtLibrary.h"
#include "platform/Stage.h"
#include "support/TestArt.h"
#include "view/ActionsPanel.h"
#include "view/BaseRoom.h"
#include "view/rooms/RoomsFactory.h"

namespace testsupport {

class RoomsStage {
public:
    RoomsStage() {
        holder = stage.root().add(std::make_unique<platform::Clip>("rooms"));
        rooms = RoomsFactory::build(*holder, art);
        RoomsFactory::registerAll(rooms, manager);
        panel = std::make_unique<ActionsPanel>(stage.root().add(art.instantiate("ActionsPanel", "actionsPanel")));
        manager.setActionsPanel(panel.get());
    }

    BaseRoom& room(const std::string& id) { return *manager.rooms()[index(id)]; }
    std::size_t index(const std::string& id) const {
        for (std::size_t i = 0; i < manager.rooms().size(); ++i)
            if (manager.rooms()[i]->id() == id) return i;
        throw std::runtime_error("no view " + id);
    }
    // The view on screen at home, its slide over, with no save request.
    void show(const std::string& id) {
        manager.onShouldSwapRoom(id, RoomsManager::DIRECTION_LEFT, false);
        stage.advance(BaseRoom::SLIDE_MS);
    }
    // The object or arrow of that field in the view.
    platform::Clip* child(const std::string& id, const std::string& field) { return room(id).clip()->child(field); }
    RoomItemBase* item(const std::string& id, const std::string& field) {
        for (RoomItemBase* i : room(id)._allItems)
            if (i->clip()->name() == field) return i;
        throw std::runtime_error("no object " + field + " in " + id);
    }
    BaseRoomMover* mover(const std::string& id, const std::string& field) {
        for (BaseRoomMover* m : room(id)._allMovers)
            if (m->clip()->name() == field) return m;
        throw std::runtime_error("no arrow " + field + " in " + id);
    }
    // Whether a tap somewhere reaches the clip (or what lies inside it).
    bool tappable(platform::Clip* clip) { return stage.reachable(clip); }
    // Taps the clip where a tap reaches it; false when nowhere does.
    bool tap(platform::Clip* clip) { return stage.tapOn(clip); }

    platform::ArtLibrary& art = testsupport::art();
    platform::Stage stage;
    platform::Clip* holder = nullptr;
    GameRooms rooms;
    RoomsManager manager;
    std::unique_ptr<ActionsPanel> panel;
};

}  // namespace testsupport
