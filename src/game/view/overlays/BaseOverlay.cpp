/*
 * Fades an overlay's clip in and out and turns a tap on its cover into signalOnShouldClose. The
 * overlay doesn't close itself on a tap: whoever listens has to call disappear().
 */
#include "view/overlays/BaseOverlay.h"

#include <stdexcept>

#include "platform/ArtLibrary.h"
#include "platform/Debug.h"
#include "platform/Tween.h"

BaseOverlay::BaseOverlay(platform::Clip* clip, const std::string& newId) : _id(newId), _clip(clip) {
    if (!_clip) throw std::invalid_argument("the overlay '" + newId + "' was built without its clip");
    auto cover = platform::ArtLibrary::shared().instantiate(COVER_SYMBOL, COVER_NAME);
    cover->setAlpha(0);
    // The clip tree takes ownership of the cover here; _cover is only a borrowed pointer to it.
    _cover = _clip->addChild(std::move(cover));
    _cover->signalOnTap.add(platform::ListenerKey::member(this, &BaseOverlay::onCoverTapped),
                            [this, alive = std::weak_ptr<int>(_alive)](platform::Clip* target) {
                                if (!alive.expired()) onCoverTapped(target);
                            });
    _clip->setVisible(false);
    _clip->setAlpha(0);
}

BaseOverlay::~BaseOverlay() = default;

void BaseOverlay::appear() {
    _clip->setAlpha(0);
    _clip->setVisible(true);
    platform::Tweens::to(_clip, FADE_MS, {.alpha = 1.0f});
}

void BaseOverlay::disappear() {
    // The clip turns invisible only when the fade has ended; doing it at once would cut the fade
    // off.
    platform::Tweens::to(_clip, FADE_MS, {.alpha = 0.0f, .onComplete = [this, alive = std::weak_ptr<int>(_alive)] {
                                              if (!alive.expired()) _clip->setVisible(false);
                                          }});
}

void BaseOverlay::onCoverTapped(platform::Clip* target) {
    platform::debugLine("I am clicked: " + (target ? target->path() : std::string("nothing")));
    signalOnShouldClose.dispatch();
}
