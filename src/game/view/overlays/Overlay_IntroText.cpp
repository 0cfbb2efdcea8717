/*
 * Binds the intro's text clip, checks that it has a labelled frame for both languages, and
 * switches between them by language id.
 */
#include "view/overlays/Overlay_IntroText.h"

#include "model/OverlaysData.h"
#include "platform/ArtNeeds.h"

Overlay_IntroText::Overlay_IntroText(platform::Clip* clip)
    : BaseOverlay(clip, OverlaysData::OVERLAYID_INTROTEXT), mainText(clip->child("mainText")) {
    platform::ArtNeeds::needLabels(*mainText, {"english", "spanish"}, 2);
}

void Overlay_IntroText::changeLanguage(const std::string& newLanguage) { mainText->gotoAndStop(newLanguage); }
