#include "view/overlays/Overlay_IntroText.h"

#include "model/OverlaysData.h"

Overlay_IntroText::Overlay_IntroText(platform::Clip* clip)
    : BaseOverlay(clip, OverlaysData::OVERLAYID_INTROTEXT), mainText(clip->child("mainText")) {}

void Overlay_IntroText::changeLanguage(const std::string& newLanguage) { mainText->gotoAndStop(newLanguage); }
