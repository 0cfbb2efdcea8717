/*
 * Gives the driver its basic script steps: moving the clock, tapping, fixing the random numbers,
 * showing a symbol and checking what the stage holds. registerCoreSteps ties each name to a
 * function that checks its argument count first, then acts on or reads the driver's stage. A step
 * that cannot be done, or a check that does not hold, throws StepFailure with what was found
 * instead, so the message alone should explain the failure.
 */
#include "playdriver/CoreSteps.h"

#include <string>

#include "platform/ArtLibrary.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "playdriver/Driver.h"

namespace playdriver {

using platform::Clip;
using platform::Point;

namespace {

std::string at(Point p) {
    std::string s = "(";
    s += Driver::formatNumber(p.x);
    s += ", ";
    s += Driver::formatNumber(p.y);
    return s + ")";
}

// Where a tap at the point goes, said before the tap runs (it may change the tree).
std::string describeTap(Driver& d, Point p) {
    Clip* hit = d.stage().hitTest(p.x, p.y);
    if (!hit) return "tap at " + at(p) + " lands on nothing";
    // The clip that is hit need not listen itself: the search climbs to the nearest ancestor with
    // a listener on its tap signal, and both are named when they differ.
    Clip* listener = hit;
    while (listener && listener->signalOnTap.empty()) listener = listener->parent();
    std::string s = "tap at " + at(p) + " lands on " + Driver::pathOf(*hit);
    if (!listener) return s + ", which nothing listens to";
    if (listener != hit) s += ", handled by " + Driver::pathOf(*listener);
    return s;
}

// Why a tap cannot land on the clip: the first hidden, off-frame or tap-disabled
// clip on its way up, or a container that takes its children's taps itself.
std::string whyUntappable(Driver& d, Clip& c) {
    // The clip itself is looked at first and then each ancestor, since any of them can block the
    // tap. The place is added only when the cause is not the clip itself.
    for (Clip* p = &c; p; p = p->parent()) {
        std::string where = p == &c ? "" : " (inside " + Driver::pathOf(*p) + ")";
        if (!p->visible()) return "it is hidden" + where;
        if (!p->onTimeline()) return "it is not on its parent's current frame" + where;
        if (!p->tapEnabled()) return "it takes no taps" + where;
    }
    // Starts at the parent: a clip that keeps its children's taps can still be tapped itself.
    for (Clip* p = c.parent(); p; p = p->parent())
        if (!p->childrenTakeTaps()) return "taps on it count as taps on " + Driver::pathOf(*p) + ": tap that";
    platform::Rect b = c.bounds();
    if (b.empty()) return "it draws nothing on its current frame";
    // Bounds are in the clip's own coordinates and the hit test in the stage's, so the centre is
    // converted. Bounds at 10, 20 of size 100 by 40 give the local centre 60, 40.
    Point centre = c.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    Clip* top = d.stage().hitTest(centre.x, centre.y);
    return "it is covered: at its centre " + at(centre) + " a tap lands on " +
           (top ? Driver::pathOf(*top) : std::string("nothing"));
}

// Visible here means that neither the clip nor an ancestor is hidden or off its parent's frame.
// Being covered by another clip or drawing nothing does not count against it. `why` is filled only
// when the answer is false.
bool effectivelyVisible(const Clip& c, std::string& why) {
    for (const Clip* p = &c; p; p = p->parent()) {
        if (!p->visible()) {
            why = Driver::pathOf(*p) + " is hidden";
            return false;
        }
        if (!p->onTimeline()) {
            why = Driver::pathOf(*p) + " is not on its parent's current frame";
            return false;
        }
    }
    return true;
}

// Each line brings its own line break, so the list can follow a colon directly. `none` is returned
// as given, which is why callers pass it with a leading space.
std::string listOf(const std::vector<std::string>& lines, const std::string& none) {
    if (lines.empty()) return none;
    std::string s;
    for (auto& l : lines) s += "\n  " + l;
    return s;
}

void advance(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "advance MS");
    double ms = a.number(0);
    // An advance of 0 is accepted; only negative times are refused.
    if (ms < 0) throw StepFailure("time does not go back");
    d.stage().advance(ms);
    d.say("clock " + Driver::formatNumber(d.stage().nowMs()) + " ms, frame " + std::to_string(d.stage().frameCount()));
}

void tap(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "tap PATH");
    Clip& c = d.clipAt(a.text(0));
    Point p;
    // The stage looks for a point where a tap really reaches the clip, and the tap then goes
    // through that point as a player's would. Setting off the clip's signal directly would let a
    // script press a covered button.
    if (!d.stage().findTapPoint(&c, p))
        throw StepFailure("cannot tap " + Driver::pathOf(c) + ": " + whyUntappable(d, c), a.text(0));
    d.say(describeTap(d, p));
    d.stage().tapAt(p.x, p.y);
}

void tapAt(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "tapat X Y");
    Point p{static_cast<float>(a.number(0)), static_cast<float>(a.number(1))};
    // Unlike tap, this names no target, so landing on nothing is only said and does not fail the
    // step.
    d.say(describeTap(d, p));
    d.stage().tapAt(p.x, p.y);
}

void back(Driver& d, const StepArgs& a) {
    a.expectCount(0, 0, "back");
    d.stage().backKey();
}

void dump(Driver& d, const StepArgs& a) {
    a.expectCount(0, 1, "dump [PATH]");
    d.dump(a.has(0) ? d.clipAt(a.text(0)) : d.stage().root());
}

void seed(Driver&, const StepArgs& a) {
    a.expectCount(1, 1, "seed N");
    long n = a.integer(0);
    // Checked before the cast, which would turn -1 into the largest unsigned value instead of
    // failing.
    if (n < 0) throw StepFailure("a seed is not negative");
    platform::Random::instance().seed(static_cast<std::uint64_t>(n));
}

void scriptRandom(Driver&, const StepArgs& a) {
    a.expectCount(1, 1000, "random V...");
    for (std::size_t i = 0; i < a.size(); ++i) {
        double v = a.number(i);
        // The range is half open: 0 and 0.999 pass, 1 does not.
        if (v < 0 || v >= 1) throw StepFailure("a random value lies in [0, 1), got " + a.text(i));
        platform::Random::instance().script({v});
    }
}

void show(Driver& d, const StepArgs& a) {
    a.expectCount(1, 2, "show SYMBOL [NAME]");
    // Comes before the lookup, which would otherwise search a library that may still be empty.
    d.ensureArtLoaded();
    auto& lib = platform::ArtLibrary::shared();
    const std::string& symbol = a.text(0);
    // The number of symbols in the message tells a misspelt name from art that was not loaded.
    if (!lib.hasSymbol(symbol))
        throw StepFailure("the art has no symbol '" + symbol + "' (" + std::to_string(lib.symbols().size()) +
                          " symbols loaded)");
    // Without a second argument the clip is named after its symbol; a name of its own lets later
    // steps tell two copies apart.
    Clip* c = d.stage().root().addChild(lib.instantiate(symbol, a.has(1) ? a.text(1) : symbol));
    d.say("shows " + symbol + " as " + Driver::pathOf(*c));
}

void expectFrame(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "expect-frame PATH FRAME");
    Clip& c = d.clipAt(a.text(0));
    long want = a.integer(1);
    // Frames count from 1 here, as on the timeline.
    if (c.currentFrame() != want)
        throw StepFailure("frame is " + std::to_string(c.currentFrame()) + " of " + std::to_string(c.totalFrames()),
                          a.text(0));
}

void expectLabel(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "expect-label PATH LABEL");
    Clip& c = d.clipAt(a.text(0));
    std::string label = c.currentLabel();
    if (label != a.text(1))
        throw StepFailure(label.empty()
                              ? "no label at frame " + std::to_string(c.currentFrame())
                              : "label is " + quoted(label) + " (frame " + std::to_string(c.currentFrame()) + ")",
                          a.text(0));
}

void expectVisible(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "expect-visible PATH true|false");
    Clip& c = d.clipAt(a.text(0));
    bool want = a.boolean(1);
    std::string why;
    // Expecting false is met by any cause of not being seen; the cause is reported only when true
    // was wanted.
    bool seen = effectivelyVisible(c, why);
    if (seen != want) throw StepFailure(seen ? "it is visible" : "it is not visible: " + why, a.text(0));
}

void expectText(Driver& d, const StepArgs& a) {
    a.expectCount(2, 2, "expect-text PATH TEXT");
    Clip& c = d.clipAt(a.text(0));
    // The whole text must match exactly, unlike the error and debug checks, which look for a
    // fragment.
    if (c.text() != a.text(1)) throw StepFailure("text is " + quoted(c.text()), a.text(0));
}

void expectNoErrors(Driver& d, const StepArgs& a) {
    a.expectCount(0, 0, "expect-no-errors");
    // Covers the errors up to this step only, so a script that wants a clean run puts the check at
    // its end.
    auto errs = d.errors();
    if (!errs.empty()) throw StepFailure(std::to_string(errs.size()) + " event error(s) so far:" + listOf(errs, ""));
}

void expectError(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "expect-error FRAGMENT");
    auto errs = d.errors();
    for (auto& e : errs)
        if (e.find(a.text(0)) != std::string::npos) return;
    throw StepFailure("no event error contains " + quoted(a.text(0)) + "; errors so far:" + listOf(errs, " none"));
}

void expectDebug(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "expect-debug FRAGMENT");
    // Both lists are searched, the debug lines first, and one match in either is enough. The
    // failure message prints the debug lines alone.
    for (auto& l : d.debugLines())
        if (l.find(a.text(0)) != std::string::npos) return;
    for (auto& e : d.errors())  // event errors are debug lines too
        if (e.find(a.text(0)) != std::string::npos) return;
    throw StepFailure("no debug line contains " + quoted(a.text(0)) +
                      "; lines so far:" + listOf(d.debugLines(), " none"));
}

}  // namespace

void registerCoreSteps(Driver& d) {
    // The name given here is what a script writes; the usage text inside each function repeats it,
    // so the two have to change together.
    d.registerStep("advance", advance);
    d.registerStep("tap", tap);
    d.registerStep("tapat", tapAt);
    d.registerStep("back", back);
    d.registerStep("dump", dump);
    d.registerStep("seed", seed);
    d.registerStep("random", scriptRandom);
    d.registerStep("show", show);
    d.registerStep("expect-frame", expectFrame);
    d.registerStep("expect-label", expectLabel);
    d.registerStep("expect-visible", expectVisible);
    d.registerStep("expect-text", expectText);
    d.registerStep("expect-no-errors", expectNoErrors);
    d.registerStep("expect-error", expectError);
    d.registerStep("expect-debug", expectDebug);
}

}  // namespace playdriver
