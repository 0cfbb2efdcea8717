/*
 * Binds the storybook's words, checks for their two labelled language frames, and moves them to
 * the frame named by a language id.
 */
#include "view/overlays/Overlay_Storybook.h"

#include "model/OverlaysData.h"
#include "platform/ArtNeeds.h"

Overlay_Storybook::Overlay_Storybook(platform::Clip* clip)
    : BaseOverlay(clip, OverlaysData::OVERLAYID_STORYBOOK), words(clip->child("words")) {
    platform::ArtNeeds::needLabels(*words, {"english", "spanish"}, 2);
}

void Overlay_Storybook::changeLanguage(const std::string& newLanguage) { words->gotoAndStop(newLanguage); }
