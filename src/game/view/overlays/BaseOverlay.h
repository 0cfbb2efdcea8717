#pragma once
// A picture laid over the game screen for the player to read; a tap puts it
// away. Bound to its clip in the game page's art. The base lays an unseen
// cover over everything the overlay shows, so that a tap anywhere on it
// closes the overlay and reaches nothing beneath.
#include <memory>
#include <string>

#include "platform/Clip.h"
#include "platform/Signal.h"

class BaseOverlay {
public:
    static constexpr double FADE_MS = 500;
    // The art's symbol of the cover, and the name of the one the base adds.
    inline static const std::string COVER_SYMBOL = "OverlayCoverMovie";
    inline static const std::string COVER_NAME = "cover";

    // clip: the overlay's clip, owned by the clip tree. The overlay starts
    // invisible and fully transparent.
    BaseOverlay(platform::Clip* clip, const std::string& newId);
    virtual ~BaseOverlay();
    BaseOverlay(const BaseOverlay&) = delete;
    BaseOverlay& operator=(const BaseOverlay&) = delete;

    const std::string& id() const { return _id; }
    // Fades in from transparent; a fade still running is replaced.
    virtual void appear();
    // Fades out, then becomes invisible.
    virtual void disappear();

    platform::Clip* clip() const { return _clip; }
    platform::Clip* cover() const { return _cover; }

    // A tap on the cover.
    platform::Signal<> signalOnShouldClose;

private:
    void onCoverTapped(platform::Clip* target);

    const std::string _id;
    platform::Clip* const _clip;
    platform::Clip* _cover = nullptr;
    // Fade completions check this first: the overlay may be gone by then.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
