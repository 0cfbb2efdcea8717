#pragma once
// The headless play driver: runs a stage on the virtual clock from a script
// of steps and prints what happened. Steps are handlers in a registry, so the
// game adds its own (see GameSteps.h) beside the core ones (CoreSteps.h).
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/Stage.h"
#include "playdriver/ScriptParser.h"

namespace playdriver {

class Driver;

// A step that did not do or see what it should. clipPath, when set, names the
// clip whose subtree the driver dumps after the failure.
class StepFailure : public std::runtime_error {
public:
    explicit StepFailure(const std::string& what, std::string clipPath = "")
        : std::runtime_error(what), _clipPath(std::move(clipPath)) {}
    const std::string& clipPath() const { return _clipPath; }

private:
    std::string _clipPath;
};

// The words after a step's name, with checked conversions.
class StepArgs {
public:
    explicit StepArgs(const std::vector<std::string>& words) : _words(words) {}
    std::size_t size() const { return _words.size(); }
    bool has(std::size_t i) const { return i < _words.size(); }
    // Fails the step unless it has min..max words; usage shows the right form.
    void expectCount(std::size_t min, std::size_t max, const std::string& usage) const;
    const std::string& text(std::size_t i) const;
    double number(std::size_t i) const;
    long integer(std::size_t i) const;
    bool boolean(std::size_t i) const;  // true/false, yes/no, 1/0
    const std::vector<std::string>& words() const { return _words; }

private:
    const std::vector<std::string>& _words;
};

using StepHandler = std::function<void(Driver&, const StepArgs&)>;

class Driver {
public:
    // Makes and owns its stage.
    explicit Driver(std::ostream& out);
    // Drives a stage the caller owns.
    Driver(platform::Stage& stage, std::ostream& out);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // --- the registry; the core steps are there from the start
    void registerStep(const std::string& name, StepHandler handler);
    bool hasStep(const std::string& name) const { return _steps.count(name) != 0; }
    const std::map<std::string, StepHandler>& steps() const { return _steps; }

    // --- running: 0 when every step passed, 1 at the first failure, 2 when
    // the script cannot be read or names unknown steps (then nothing runs)
    int run(const std::vector<Step>& steps);
    int runText(const std::string& script);
    int runFile(const std::string& path);

    // --- what the handlers use
    platform::Stage& stage() { return *_stage; }
    std::ostream& out() { return _out; }
    // A line of output under the current step.
    void say(const std::string& line);
    // The clip at a name path ("root/page/button", "page/button" or "root");
    // fails the step when there is none.
    platform::Clip& clipAt(const std::string& path);
    // The path a script names the clip by.
    static std::string pathOf(const platform::Clip& clip);
    // One line per clip of the subtree; hidden clips are left out unless asked.
    std::vector<std::string> dumpLines(const platform::Clip& clip, bool withHidden = false) const;
    void dump(const platform::Clip& clip, bool withHidden = false);
    // The debug lines recorded since the driver started.
    const std::vector<std::string>& debugLines() const { return _debugLines; }
    // Drops the recorded debug lines that start with the prefix, so that
    // what a second game prints is counted on its own.
    void forgetDebugLines(const std::string& prefix);
    // Every event error so far, of this stage and of those before a restart.
    std::vector<std::string> errors() const;
    // Queues the embedded art and parses it, once.
    void ensureArtLoaded();

    // Keeps an object (the game, its services) alive until the driver or its
    // stage goes; kept objects go first, newest first.
    template <class T>
    T* keep(std::unique_ptr<T> object) {
        T* raw = object.get();
        _kept.push_back(std::shared_ptr<void>(std::move(object)));
        return raw;
    }
    // What steps keep from one step to the next (the game they started, what
    // the player read off the screen): one object of each type, made empty on
    // first use. It lasts as long as the driver, over restarts.
    template <class T>
    T& state() {
        std::shared_ptr<void>& slot = _states[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    // Drops what was kept and makes a fresh stage (an owned stage only), for
    // a restart on the same store. Event errors seen so far stay recorded.
    void restartStage();

    // Numbers as the output writes them: at most two decimals, no trailing zeros.
    static std::string formatNumber(double v);

private:
    void onDebugLine(const std::string& line);
    void printNewErrors();
    void fail(const Step& step, const std::string& what, const std::string& clipPath);

    std::unique_ptr<platform::Stage> _ownedStage;
    platform::Stage* _stage;
    std::ostream& _out;
    std::map<std::string, StepHandler> _steps;
    // Before the kept objects, which may look at it as they go.
    std::map<std::type_index, std::shared_ptr<void>> _states;
    std::vector<std::shared_ptr<void>> _kept;
    std::vector<std::string> _debugLines;
    std::vector<std::string> _earlierErrors;
    // Event errors reach the debug output too; those already printed as
    // errors are not printed again as debug lines.
    std::size_t _errorsPrinted = 0;
};

}  // namespace playdriver
