#pragma once
// What the actions panel, its buttons and the text box expect of the art.
#include "platform/ArtLibrary.h"

namespace game {

void declarePanelAndTextBoxArtNeeds(platform::ArtNeeds& needs);

}  // namespace game
