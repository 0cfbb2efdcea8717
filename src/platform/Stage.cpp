/*
 * Runs a clock that moves only when advance is called, jumping from one due moment to the next and
 * handling the timers, calls, tweens and frames that fall there. Handlers go through runEvent,
 * which holds a thrown error inside its event and signals the end of the outermost one. Timers and
 * clips are kept as raw pointers, so they must leave through removeTimer and forgetClip before
 * they die.
 */
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/Debug.h"
#include "platform/Timer.h"

namespace platform {

namespace {
Stage* g_current = nullptr;

void collect(Clip* c, std::vector<Clip*>& out) {
    out.push_back(c);
    for (auto& ch : c->children()) collect(ch.get(), out);
}
}  // namespace

// The root clip is built before g_current changes, so while its constructor runs Stage::current()
// still gives the earlier stage, or throws if there was none.
Stage::Stage() : _root(std::make_unique<Clip>("root")), _previous(g_current) { g_current = this; }

Stage::~Stage() {
    // Clips destroyed with the root must not reach back into a half-gone stage.
    _root.reset();
    g_current = _previous;
}

Stage& Stage::current() {
    if (!g_current) throw std::logic_error("no stage");
    return *g_current;
}

bool Stage::exists() { return g_current != nullptr; }

// Worked out from the frame count, not by adding a rounded period, so the cut fractions never add
// up: frames fall at 33333, 66666 and 100000 us.
std::int64_t Stage::nextFrameUs() const { return (_frames + 1) * 1000000 / kFps; }

void Stage::advance(double ms) {
    const std::int64_t target = _nowUs + std::max<std::int64_t>(0, std::llround(ms * 1000.0));
    for (;;) {
        std::int64_t next = nextFrameUs();
        for (Timer* t : _timers) next = std::min(next, t->dueUs());
        for (auto& c : _calls) next = std::min(next, c.dueUs);
        std::int64_t tweenEnd = _tweens.nextEnd();
        if (tweenEnd >= 0) next = std::min(next, std::max(tweenEnd, _nowUs));
        if (next > target) break;
        _nowUs = std::max(_nowUs, next);

        // Timers and calls due now, earliest first; each tick is an event.
        for (;;) {
            // Both lists are searched afresh after each event, because a handler may add or remove
            // timers and calls. On equal times a timer goes before a call, and the timer added
            // first goes before the others.
            Timer* due = nullptr;
            for (Timer* t : _timers)
                if (t->dueUs() <= _nowUs && (!due || t->dueUs() < due->dueUs())) due = t;
            std::size_t callIndex = _calls.size();
            for (std::size_t i = 0; i < _calls.size(); ++i)
                if (_calls[i].dueUs <= _nowUs &&
                    (callIndex == _calls.size() || _calls[i].dueUs < _calls[callIndex].dueUs))
                    callIndex = i;
            if (due && (callIndex == _calls.size() || due->dueUs() <= _calls[callIndex].dueUs)) {
                runEvent("timer", [due] { due->fire(); });
            } else if (callIndex < _calls.size()) {
                // Taken off the list before it runs, since the function may add or cancel calls
                // and so move the elements.
                auto fn = std::move(_calls[callIndex].fn);
                _calls.erase(_calls.begin() + static_cast<std::ptrdiff_t>(callIndex));
                runEvent("call", fn);
            } else {
                break;
            }
        }

        std::vector<std::function<void()>> completions;
        _tweens.update(_nowUs, completions);
        for (auto& fn : completions) runEvent("tween end", fn);

        if (nextFrameUs() <= _nowUs) {
            ++_frames;
            runFrame();
        }
    }
    // No event is left before the target, but running tweens still move to their place there:
    // advance(50) from 0 handles the frame at 33333 us, then sets tweens for 50000.
    _nowUs = target;
    std::vector<std::function<void()>> completions;
    _tweens.update(_nowUs, completions);
    for (auto& fn : completions) runEvent("tween end", fn);
}

void Stage::runFrame() {
    // The tree is listed up front, parents before children, and all timelines step before the
    // first enter-frame listener runs. A listener may destroy clips, so forgetClip blanks their
    // slots through _frameClips and the list keeps its size.
    std::vector<Clip*> clips;
    collect(_root.get(), clips);
    _frameClips = &clips;
    for (Clip* c : clips)
        if (c) c->stepTimeline();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        Clip* c = clips[i];
        if (c && !c->signalOnEnterFrame.empty()) runEvent("frame", [c] { c->signalOnEnterFrame.dispatch(); });
    }
    _frameClips = nullptr;
}

void Stage::forgetClip(const Clip* clip) {
    _tweens.kill(clip);
    if (_frameClips)
        for (Clip*& c : *_frameClips)
            if (c == clip) c = nullptr;
}

void Stage::runEvent(const std::string& what, const std::function<void()>& fn) {
    ++_eventDepth;
    try {
        fn();
    } catch (const std::exception& e) {
        std::string line = "error in " + what + ": " + e.what();
        _errors.push_back(line);
        debugLine(line);
        signalOnError.dispatch(line);
    } catch (...) {
        std::string line = "error in " + what + ": unknown error";
        _errors.push_back(line);
        debugLine(line);
        signalOnError.dispatch(line);
    }
    --_eventDepth;
    // Only the outermost event gets back to depth 0, so a tap made inside a timer handler brings
    // no end signal of its own. Raising the depth again keeps events run by the end listeners from
    // signalling another end.
    if (_eventDepth == 0 && !signalOnEventEnd.empty()) {
        ++_eventDepth;
        try {
            signalOnEventEnd.dispatch();
        } catch (const std::exception& e) {
            std::string line = std::string("error after event: ") + e.what();
            _errors.push_back(line);
            debugLine(line);
        }
        --_eventDepth;
    }
}

Clip* Stage::tapAt(float x, float y) {
    Clip* hit = _root->hitTest(x, y);
    if (!hit) return nullptr;
    Clip* listener = hit;
    while (listener && listener->signalOnTap.empty()) listener = listener->parent();
    if (listener)
        runEvent("tap on '" + listener->path() + "'", [listener, hit] { listener->signalOnTap.dispatch(hit); });
    return hit;
}

bool Stage::findTapPoint(Clip* clip, Point& out) {
    Rect b = clip->bounds();
    if (b.empty()) return false;
    // Both corners: a scaled clip covers more or less of the stage than its own bounds say.
    Point o = clip->localToGlobal({b.x, b.y});
    const Point end = clip->localToGlobal({b.x + b.w, b.y + b.h});
    b.w = end.x - o.x;
    b.h = end.y - o.y;
    float cx = o.x + b.w / 2, cy = o.y + b.h / 2;
    float best = std::numeric_limits<float>::max();
    bool found = false;
    // Samples lie on a grid of a 24th of the shorter side, at least 1 unit: a 240 by 120 box gives
    // steps of 5, the first point 2.5 in from the corner. Of the points that hit the clip or
    // something inside it, the one nearest the centre wins.
    const float step = std::max(1.0f, std::min(b.w, b.h) / 24.0f);
    for (float y = o.y + step / 2; y < o.y + b.h; y += step) {
        for (float x = o.x + step / 2; x < o.x + b.w; x += step) {
            Clip* hit = _root->hitTest(x, y);
            if (!hit || !clip->contains(hit)) continue;
            float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d < best) {
                best = d;
                out = {x, y};
                found = true;
            }
        }
    }
    return found;
}

void Stage::backKey() {
    runEvent("back key", [this] { _lifecycle.signalOnBackKey.dispatch(); });
}

void Stage::addTimer(Timer* t) {
    if (std::find(_timers.begin(), _timers.end(), t) == _timers.end()) _timers.push_back(t);
}

void Stage::removeTimer(Timer* t) { std::erase(_timers, t); }

std::uint64_t Stage::addCall(std::int64_t dueUs, std::function<void()> fn) {
    _calls.push_back({dueUs, ++_nextCallId, std::move(fn)});
    return _nextCallId;
}

void Stage::cancelCall(std::uint64_t id) {
    std::erase_if(_calls, [id](const Call& c) { return c.id == id; });
}

}  // namespace platform
