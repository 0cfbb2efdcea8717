/*
 * Turns the content's progress events into a frame of this clip, and at 100 % stops listening,
 * reports the loading and starts the logo, whose end is passed on as this clip's own signal. The
 * content and the logo must be set before start() for the whole chain to run. The background is
 * rebuilt from a stretched copy of its symbol, which this object owns.
 */
#include "framework/preloader/PreloaderMovie.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/preloader/Pallmoth.h"
#include "framework/view/ArtBinding.h"
#include "platform/ArtNeeds.h"

PreloaderMovie::PreloaderMovie(std::string name, const platform::Symbol* symbol, LoadingContent* content, bool halfway)
    : platform::Clip(std::move(name), symbol), _content(content), _halfway(halfway) {
    gotoAndStop(1);
}

PreloaderMovie::~PreloaderMovie() {
    if (_content && _listening) _content->signalOnProgress.remove(this, &PreloaderMovie::onProgress);
}

void PreloaderMovie::bindArt() {
    // A frame for each step of the loading.
    platform::ArtNeeds::needLabels(*this, {}, 2);
    _back = child(BACKGROUND_NAME);
    setLogo(artbinding::bind<Pallmoth>(*this, LOGO_NAME));
}

void PreloaderMovie::setLogo(Pallmoth* logo) {
    _logo = logo;
    _logo->signalOnAnimationFinished.add(this, &PreloaderMovie::onLogoFinished);
}

namespace {

// The symbol's pictures stretched so that what its first frame draws fills
// w x h from the origin.
std::unique_ptr<platform::Symbol> stretched(const platform::Symbol& from, const platform::Rect& drawn, float w,
                                            float h) {
    // Works on a copy, so other clips using the same symbol keep their shapes.
    auto out = std::make_unique<platform::Symbol>(from);
    // An empty drawn side keeps scale 1 instead of dividing by zero.
    const float sx = drawn.w > 0 ? w / drawn.w : 1, sy = drawn.h > 0 ? h / drawn.h : 1;
    for (auto& frame : out->frames) {
        for (auto& s : frame.shapes) {
            s.x = (s.x - drawn.x) * sx;
            s.y = (s.y - drawn.y) * sy;
            s.w *= sx;
            s.h *= sy;
            // Points are stored as x, y pairs.
            for (std::size_t i = 0; i + 1 < s.points.size(); i += 2) {
                s.points[i] = (s.points[i] - drawn.x) * sx;
                s.points[i + 1] = (s.points[i + 1] - drawn.y) * sy;
            }
        }
    }
    return out;
}

}  // namespace

void PreloaderMovie::setDimensions(const SizeData& sizeData) {
    if (!_back) return;
    // The extra 200 is 100 on each side. A real size of 480 x 960 gives a back of 680 x 1160
    // placed at -100, -180.
    const float w = static_cast<float>(sizeData.realWidth() + 200);
    const float h = static_cast<float>(sizeData.realHeight() + 200);
    if (_back->symbol()) {
        auto symbol = stretched(*_back->symbol(), _back->bounds(), w, h);
        auto back = std::make_unique<platform::Clip>(BACKGROUND_NAME, symbol.get());
        artbinding::takeOver(*_back, *back);
        platform::Clip* raw = back.get();
        artbinding::replaceChild(*this, _back, std::move(back));
        _back = raw;
        // Stored last: on a repeated call this frees the previous stretched symbol, which the clip
        // just replaced was built on.
        _backSymbol = std::move(symbol);
    }
    _back->setPosition(static_cast<float>(-sizeData.diffWidth() / 2 - 100),
                       static_cast<float>(-sizeData.diffHeight() / 2 - 100));
}

void PreloaderMovie::start() {
    if (!_content) throw std::runtime_error("Movie to preload shouldn't be null!");
    _content->signalOnProgress.add(this, &PreloaderMovie::onProgress);
    // Must be set before the direct call, which returns at once otherwise. That call handles
    // content that is already loaded and may send no further event.
    _listening = true;
    onProgress();
}

void PreloaderMovie::showFrameFor(double percent) {
    const int frames = totalFrames();
    if (frames <= 1) return;
    // With 50 frames, 1 % gives 0 and is raised to frame 1, while 100 % gives frame 50. A halfway
    // preloader passes at most 50 %, so it ends on frame 25.
    int frame = static_cast<int>(std::floor(percent * frames / 100.0));
    gotoAndStop(std::max(1, frame));
}

void PreloaderMovie::updatePercentage(double percent) { showFrameFor(percent); }

void PreloaderMovie::onProgress() {
    if (!_listening) return;
    const std::size_t total = _content->bytesTotal();
    // Nothing to load counts as all loaded; more than the total as 100 %.
    double percent =
        total == 0 ? 100.0
                   : std::floor(static_cast<double>(_content->bytesLoaded()) * 100.0 / static_cast<double>(total));
    // Rounded down, so 999 of 1000 bytes is 99 % and loading does not finish early.
    percent = std::clamp(percent, 0.0, 100.0);
    _percentLoaded = static_cast<unsigned>(percent);
    showFrameFor(_halfway ? _percentLoaded * 0.5 : _percentLoaded);
    if (_percentLoaded < 100) return;
    // Listening ends before the signals go out, so a later progress event cannot report the
    // loading twice.
    _content->signalOnProgress.remove(this, &PreloaderMovie::onProgress);
    _listening = false;
    signalOnLoaded.dispatch();
    signalOnEvent.dispatch(EVENT_LOADED);
    if (_logo) _logo->playAnimation();
}

void PreloaderMovie::onLogoFinished() { signalOnAnimationFinished.dispatch(); }
