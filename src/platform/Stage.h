#pragma once
// The stage: the root of the display, the one clock and the event loop.
// Every event runs under its own catch: an error ends that event only, goes to
// the debug output and is kept for the play driver.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clip.h"
#include "platform/Lifecycle.h"
#include "platform/Signal.h"
#include "platform/Tween.h"

namespace platform {

class Timer;

class Stage {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;
    static constexpr int kFps = 30;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage most recently made; timers, tweens and calls go there.
    static Stage& current();
    static bool exists();

    Clip& root() { return *_root; }

    // --- clock
    std::int64_t nowUs() const { return _nowUs; }
    double nowMs() const { return _nowUs / 1000.0; }
    std::int64_t frameCount() const { return _frames; }
    // Moves the clock, running every timer tick, tween step and frame due in order.
    void advance(double ms);

    // --- input
    // A tap at a point of the design area; returns the clip it landed on.
    Clip* tapAt(float x, float y);
    // The clip a tap at that point would land on.
    Clip* hitTest(float x, float y) { return _root->hitTest(x, y); }
    // A point where a tap lands on the clip (or inside it), if any.
    bool findTapPoint(Clip* clip, Point& out);
    // Whether a tap somewhere lands on the clip (or inside it).
    bool reachable(Clip* clip) {
        Point p;
        return findTapPoint(clip, p);
    }
    // Taps the clip where a tap lands on it; false when nowhere does.
    bool tapOn(Clip* clip) {
        Point p;
        if (!findTapPoint(clip, p)) return false;
        tapAt(p.x, p.y);
        return true;
    }
    void backKey();

    // --- events
    // Runs fn as one event: an error it raises is reported and swallowed.
    void runEvent(const std::string& what, const std::function<void()>& fn);
    const std::vector<std::string>& errors() const { return _errors; }
    void clearErrors() { _errors.clear(); }
    Signal<const std::string&> signalOnError;
    // Runs after each event ends (the game writes its pending save here).
    Signal<> signalOnEventEnd;
    // Whether an event is being handled (its end listeners included).
    bool inEvent() const { return _eventDepth > 0; }

    Lifecycle& lifecycle() { return _lifecycle; }
    Tweens& tweens() { return _tweens; }

    // The language whose captions the art shows (1 English, 2 Spanish).
    int captionLanguage() const { return _captionLanguage; }
    void setCaptionLanguage(int index) {
        if (index == _captionLanguage) return;
        _captionLanguage = index;
        noteChange();
    }

    // --- what the display shows
    // Grows whenever a clip's frame, place, alpha, visibility, text or place
    // in the tree changes, or the captions' language: a window redraws only
    // when it differs from the count it last drew.
    std::uint64_t changeCount() const { return _changes; }
    void noteChange() { ++_changes; }
    // When the next frame of the clock is due; a window can sleep until then.
    std::int64_t nextFrameDueUs() const { return nextFrameUs(); }

    // --- used by timers, calls and clips
    void addTimer(Timer* t);
    void removeTimer(Timer* t);
    std::uint64_t addCall(std::int64_t dueUs, std::function<void()> fn);
    void cancelCall(std::uint64_t id);
    void forgetClip(const Clip* clip);

private:
    void runFrame();
    std::int64_t nextFrameUs() const;

    std::unique_ptr<Clip> _root;
    std::int64_t _nowUs = 0;
    std::int64_t _frames = 0;
    std::vector<Timer*> _timers;
    struct Call {
        std::int64_t dueUs;
        std::uint64_t id;
        std::function<void()> fn;
    };
    std::vector<Call> _calls;
    std::uint64_t _nextCallId = 0;
    Tweens _tweens;
    Lifecycle _lifecycle;
    std::vector<std::string> _errors;
    int _captionLanguage = 1;
    int _eventDepth = 0;
    std::uint64_t _changes = 0;
    std::vector<Clip*>* _frameClips = nullptr;
    Stage* _previous = nullptr;
};

}  // namespace platform
