/*
 * Runs a script of steps against a stage. Each step's name is looked up in a map of handlers, the
 * handler gets the driver and the step's words, and the first exception ends the run with a
 * report. Debug lines come in through a listener on the shared log, while event errors are read
 * from the stage's own list; a count of errors already printed keeps one that reaches both from
 * being printed twice. A restart replaces the stage but keeps the steps, the debug lines and the
 * earlier errors.
 */
#include "playdriver/Driver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/ArtLibrary.h"
#include "platform/Debug.h"
#include "playdriver/CoreSteps.h"

namespace playdriver {

using platform::Clip;
using platform::Stage;

// --- StepArgs

void StepArgs::expectCount(std::size_t min, std::size_t max, const std::string& usage) const {
    if (_words.size() < min || _words.size() > max) throw StepFailure("usage: " + usage);
}

const std::string& StepArgs::text(std::size_t i) const {
    if (i >= _words.size()) throw StepFailure("missing argument " + std::to_string(i + 1));
    return _words[i];
}

double StepArgs::number(std::size_t i) const {
    const std::string& w = text(i);
    char* end = nullptr;
    double v = std::strtod(w.c_str(), &end);
    // The whole word must be a number: for "3px" strtod stops at the p, so *end is not zero. An
    // empty word also ends at a zero byte and needs its own test, and "inf" parses but is refused
    // as not finite.
    if (w.empty() || *end != '\0' || !std::isfinite(v)) throw StepFailure("expected a number, got '" + w + "'");
    return v;
}

long StepArgs::integer(std::size_t i) const {
    const std::string& w = text(i);
    char* end = nullptr;
    long v = std::strtol(w.c_str(), &end, 10);
    // Base 10 with nothing left over: "010" gives 10, while "2.5" stops at the point and fails.
    if (w.empty() || *end != '\0') throw StepFailure("expected a whole number, got '" + w + "'");
    return v;
}

bool StepArgs::boolean(std::size_t i) const {
    const std::string& w = text(i);
    if (w == "true" || w == "yes" || w == "1") return true;
    if (w == "false" || w == "no" || w == "0") return false;
    throw StepFailure("expected true or false, got '" + w + "'");
}

// --- Driver

Driver::Driver(std::ostream& out) : _ownedStage(std::make_unique<Stage>()), _stage(_ownedStage.get()), _out(out) {
    platform::DebugLog::instance().setEcho(false);  // the driver prints debug lines itself
    platform::DebugLog::instance().signalOnLine.add(this, &Driver::onDebugLine);
    registerCoreSteps(*this);
}

Driver::Driver(Stage& stage, std::ostream& out) : _stage(&stage), _out(out) {
    platform::DebugLog::instance().setEcho(false);
    platform::DebugLog::instance().signalOnLine.add(this, &Driver::onDebugLine);
    _errorsPrinted = stage.errors().size();  // what happened before the driver is not its to report
    registerCoreSteps(*this);
}

// Kept objects are popped from the back because destroying the vector whole promises no such
// order. The listener is still attached then, so debug lines they write are printed. It must come
// off before the members go, or a later line would call a dead driver.
Driver::~Driver() {
    while (!_kept.empty()) _kept.pop_back();
    platform::DebugLog::instance().signalOnLine.remove(this, &Driver::onDebugLine);
}

void Driver::registerStep(const std::string& name, StepHandler handler) { _steps[name] = std::move(handler); }

void Driver::say(const std::string& line) {
    std::istringstream lines(line);
    std::string l;
    while (std::getline(lines, l)) _out << "  " << l << '\n';
}

void Driver::onDebugLine(const std::string& line) {
    if (!_stage) {  // between the stages of a restart
        _debugLines.push_back(line);
        say("debug: " + line);
        return;
    }
    const auto& errs = _stage->errors();
    // If the stage's list has shrunk, the count is pulled back to its end, so that errors added
    // from here on are seen as new.
    if (_errorsPrinted > errs.size()) _errorsPrinted = errs.size();
    // The stage records an event error before it writes it to the debug output.
    if (_errorsPrinted < errs.size() && errs[_errorsPrinted] == line) {
        printNewErrors();
        return;
    }
    _debugLines.push_back(line);
    say("debug: " + line);
}

void Driver::forgetDebugLines(const std::string& prefix) {
    std::erase_if(_debugLines, [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

void Driver::printNewErrors() {
    const auto& errs = _stage->errors();
    if (_errorsPrinted > errs.size()) _errorsPrinted = errs.size();
    for (; _errorsPrinted < errs.size(); ++_errorsPrinted) say("error: " + errs[_errorsPrinted]);
}

std::vector<std::string> Driver::errors() const {
    std::vector<std::string> all = _earlierErrors;
    all.insert(all.end(), _stage->errors().begin(), _stage->errors().end());
    return all;
}

void Driver::fail(const Step& step, const std::string& what, const std::string& clipPath) {
    _out << "FAIL line " << step.where() << ": " << step.text() << '\n';
    say(what);
    if (clipPath.empty()) return;
    Clip* c = nullptr;
    try {
        c = &clipAt(clipPath);
    } catch (const StepFailure&) {
        return;  // the failure already says the clip is missing
    }
    say("dump of " + pathOf(*c) + ":");
    // Hidden and off-frame clips are dumped as well, since one of them may be why the step failed.
    for (auto& l : dumpLines(*c, true)) say("  " + l);
}

int Driver::run(const std::vector<Step>& steps) {
    bool unknown = false;
    // Names are checked for the whole script first, so a misspelt step near the end is reported
    // before any step has touched the stage.
    for (const Step& s : steps) {
        if (hasStep(s.name)) continue;
        _out << "line " << s.where() << ": unknown step '" << s.name << "'\n";
        unknown = true;
    }
    if (unknown) return 2;
    for (const Step& s : steps) {
        _out << '[' << s.where() << "] " << s.text() << '\n';
        try {
            _steps.at(s.name)(*this, StepArgs(s.args));
            printNewErrors();
        } catch (const StepFailure& f) {
            // Errors the step raised go out before the FAIL line. This catch stands first because
            // StepFailure is itself a std::exception.
            printNewErrors();
            fail(s, f.what(), f.clipPath());
            return 1;
        } catch (const std::exception& e) {
            printNewErrors();
            fail(s, std::string("error: ") + e.what(), "");
            return 1;
        }
    }
    _out << "passed: " << steps.size() << " steps\n";
    return 0;
}

int Driver::runText(const std::string& script) {
    try {
        return run(parseScript(script));
    } catch (const ScriptError& e) {
        _out << e.what() << '\n';
        return 2;
    }
}

int Driver::runFile(const std::string& path) {
    if (!std::ifstream(path)) {
        _out << "cannot read " << path << '\n';
        return 2;
    }
    try {
        return run(parseScriptFile(path));
    } catch (const ScriptError& e) {
        _out << e.what() << '\n';
        return 2;
    }
}

std::string Driver::pathOf(const Clip& clip) { return clip.parent() ? "root/" + clip.path() : std::string("root"); }

Clip& Driver::clipAt(const std::string& path) {
    Clip* cur = &_stage->root();
    std::vector<std::string> parts = Clip::splitPath(path);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        // "root/page" and "page" reach the same clip. Only the first part is skipped, so a child
        // that is itself named root is reached as "root/root".
        if (i == 0 && part == "root") continue;
        Clip* next = cur->findChild(part);
        if (!next) {
            std::string names;
            for (auto& ch : cur->children()) names += (names.empty() ? "" : ", ") + ch->name();
            throw StepFailure("no clip at " + path + ": " + pathOf(*cur) + " has no child '" + part +
                              "' (children: " + (names.empty() ? std::string("none") : names) + ")");
        }
        cur = next;
    }
    return *cur;
}

std::string Driver::formatNumber(double v) {
    if (std::fabs(v) < 0.005) v = 0;  // no "-0"
    char buf[64];
    // 1.50 becomes 1.5 and 100.00 becomes 100: the stripping of zeros stops at the point, which
    // then goes too, so the zeros before it stay.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

namespace {

void dumpInto(const Clip& c, bool withHidden, int depth, std::vector<std::string>& out) {
    bool shown = c.visible() && c.onTimeline();
    // Returning here drops the whole subtree: a visible child of a hidden clip is not listed
    // either.
    if (!shown && !withHidden) return;
    std::string l(static_cast<std::size_t>(depth) * 2, ' ');
    l += Driver::pathOf(c);
    if (c.symbol()) l += " symbol=" + c.symbol()->name;
    l += " frame=" + std::to_string(c.currentFrame()) + "/" + std::to_string(c.totalFrames());
    std::string label = c.currentLabel();
    if (!label.empty()) l += " label=" + quoteWord(label);
    if (c.isPlaying()) l += " playing";
    if (c.isTextField() || !c.text().empty()) l += " text=" + quoted(c.text());
    l += " x=" + Driver::formatNumber(c.x()) + " y=" + Driver::formatNumber(c.y()) +
         " alpha=" + Driver::formatNumber(c.alpha());
    if (!c.visible()) l += " hidden";
    if (!c.onTimeline()) l += " off-frame";
    if (!c.tapEnabled()) l += " no-taps";
    out.push_back(std::move(l));
    for (auto& ch : c.children()) dumpInto(*ch, withHidden, depth + 1, out);
}

}  // namespace

std::vector<std::string> Driver::dumpLines(const Clip& clip, bool withHidden) const {
    std::vector<std::string> out;
    dumpInto(clip, withHidden, 0, out);
    return out;
}

void Driver::dump(const Clip& clip, bool withHidden) {
    for (auto& l : dumpLines(clip, withHidden)) say(l);
}

void Driver::ensureArtLoaded() {
    auto& lib = platform::ArtLibrary::shared();
    if (lib.symbols().empty() && lib.loaded()) lib.addEmbedded();
    lib.loadAll();
}

void Driver::restartStage() {
    if (!_ownedStage) throw StepFailure("a restart needs a stage the driver made");
    while (!_kept.empty()) _kept.pop_back();
    // Copied after the kept objects are gone, so errors raised while they were torn down are saved
    // too.
    _earlierErrors.insert(_earlierErrors.end(), _stage->errors().begin(), _stage->errors().end());
    // While this is null, a debug line written as the old stage goes or the new one is built takes
    // the early branch in onDebugLine, which does not look at a stage's errors.
    _stage = nullptr;
    _ownedStage.reset();
    _ownedStage = std::make_unique<Stage>();
    _stage = _ownedStage.get();
    _errorsPrinted = 0;
}

}  // namespace playdriver
