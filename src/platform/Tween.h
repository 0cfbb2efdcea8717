#pragma once
// Tweens of a clip's x, y and alpha on the stage clock. A new tween of a
// property replaces a running one of the same clip and property; a tween left
// with no property never calls its completion.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Clip;

enum class Ease { Linear, QuadOut, QuadIn, QuadInOut };
double easeValue(Ease ease, double t);

struct TweenVars {
    std::optional<float> x = {}, y = {}, alpha = {};
    double delayMs = 0;
    Ease ease = Ease::QuadOut;
    std::function<void()> onComplete = {};
};

class Tweens {
public:
    // Starts a tween on the current stage.
    static void to(Clip* clip, double durationMs, TweenVars vars);
    static void killTweensOf(Clip* clip);
    static bool isTweening(const Clip* clip);

    // Used by the stage.
    void start(Clip* clip, double durationMs, TweenVars vars, std::int64_t nowUs);
    void kill(const Clip* clip);
    bool tweening(const Clip* clip) const;
    // Moves every tween to the time; completions due are collected in order.
    void update(std::int64_t nowUs, std::vector<std::function<void()>>& completions);
    // The earliest end time of a running tween, or -1.
    std::int64_t nextEnd() const;
    std::size_t count() const { return _tweens.size(); }

private:
    struct Track {
        int prop;  // 0 x, 1 y, 2 alpha
        float from, to;
        bool started = false;
    };
    struct Tween {
        Clip* clip;
        std::int64_t startUs, durationUs;
        Ease ease;
        std::vector<Track> tracks;
        std::function<void()> onComplete;
    };
    std::vector<std::unique_ptr<Tween>> _tweens;
};

}  // namespace platform
