/*
 * Moves clips by interpolating single properties, each held as a track inside a tween. The static
 * methods pass the work to the current stage's Tweens, whose update is then called with the
 * clock's time. Tweens hold plain clip pointers, so kill has to run before a clip goes away.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Clip.h"
#include "platform/Stage.h"

namespace platform {

double easeValue(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadOut:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadInOut:
            // Two mirrored parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
            // 0.875.
            return t < 0.5 ? 2 * t * t : 1.0 - 2 * (1.0 - t) * (1.0 - t);
    }
    return t;
}

namespace {
float get(const Clip* c, int prop) { return prop == 0 ? c->x() : prop == 1 ? c->y() : c->alpha(); }
void put(Clip* c, int prop, float v) {
    if (prop == 0)
        c->setX(v);
    else if (prop == 1)
        c->setY(v);
    else
        c->setAlpha(v);
}
}  // namespace

void Tweens::to(Clip* clip, double durationMs, TweenVars vars) {
    Stage& s = Stage::current();
    s.tweens().start(clip, durationMs, std::move(vars), s.nowUs());
}
void Tweens::killTweensOf(Clip* clip) {
    if (Stage::exists()) Stage::current().tweens().kill(clip);
}
bool Tweens::isTweening(const Clip* clip) { return Stage::exists() && Stage::current().tweens().tweening(clip); }

void Tweens::start(Clip* clip, double durationMs, TweenVars vars, std::int64_t nowUs) {
    auto t = std::make_unique<Tween>();
    t->clip = clip;
    t->startUs = nowUs + std::llround(std::max(0.0, vars.delayMs) * 1000.0);
    t->durationUs = std::max<std::int64_t>(0, std::llround(durationMs * 1000.0));
    t->ease = vars.ease;
    t->onComplete = std::move(vars.onComplete);
    // The 0 is a placeholder for the start value, which update reads from the clip once the delay
    // is over.
    if (vars.x) t->tracks.push_back({0, 0, *vars.x});
    if (vars.y) t->tracks.push_back({1, 0, *vars.y});
    if (vars.alpha) t->tracks.push_back({2, 0, *vars.alpha});
    // The new tween takes over these properties from any running tween.
    for (auto& old : _tweens) {
        if (old->clip != clip) continue;
        // Only shared properties are taken: a new x tween leaves the y track of an older x and y
        // tween running. This happens at once, even when the new tween has a delay, so the clip
        // rests in x until then.
        std::erase_if(old->tracks, [&](const Track& tr) {
            return std::any_of(t->tracks.begin(), t->tracks.end(), [&](const Track& n) { return n.prop == tr.prop; });
        });
    }
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& old) { return old->tracks.empty(); });
    _tweens.push_back(std::move(t));
}

void Tweens::kill(const Clip* clip) {
    std::erase_if(_tweens, [clip](const std::unique_ptr<Tween>& t) { return t->clip == clip; });
}

bool Tweens::tweening(const Clip* clip) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [clip](const std::unique_ptr<Tween>& t) { return t->clip == clip; });
}

void Tweens::update(std::int64_t nowUs, std::vector<std::function<void()>>& completions) {
    for (auto it = _tweens.begin(); it != _tweens.end();) {
        Tween& t = **it;
        if (nowUs < t.startUs) {
            ++it;
            continue;
        }
        for (auto& tr : t.tracks) {
            if (!tr.started) {
                tr.from = get(t.clip, tr.prop);
                tr.started = true;
            }
        }
        // A zero duration counts as finished, which avoids dividing by zero. Halfway through a
        // QuadOut tween from 10 to 50, f is 0.5, e is 0.75 and the clip is put at 40. At the end
        // the target itself is written, free of rounding.
        double f = t.durationUs == 0 ? 1.0 : double(nowUs - t.startUs) / double(t.durationUs);
        double e = easeValue(t.ease, f);
        for (auto& tr : t.tracks)
            put(t.clip, tr.prop, f >= 1.0 ? tr.to : static_cast<float>(tr.from + (tr.to - tr.from) * e));
        if (f >= 1.0) {
            // Handed to the caller instead of being called here, because a completion may start or
            // kill tweens and so upset this loop.
            if (t.onComplete) completions.push_back(std::move(t.onComplete));
            it = _tweens.erase(it);
        } else {
            ++it;
        }
    }
}

std::int64_t Tweens::nextEnd() const {
    std::int64_t best = -1;
    for (auto& t : _tweens) {
        // startUs already includes the delay: started at 0 with a delay of 100 ms and a duration
        // of 200 ms, a tween ends at 300000.
        std::int64_t end = t->startUs + t->durationUs;
        if (best < 0 || end < best) best = end;
    }
    return best;
}

}  // namespace platform
