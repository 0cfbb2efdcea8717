// Measures the real executable in a window as a player meets it, from
// outside: start to the first present, the processor time of each frame of a
// run of presents, and a tap from its release to its save's rename, each
// beside what the same thing costs bare (a bare window; the raw write of the
// same bytes). scripts/measure-window runs it; see the README's Measurements.
//
//   window_probe start -- COMMAND...
//       first_present_ms: from the start of COMMAND to its window's first present
//   window_probe frames [--wait S] [--span S] -- COMMAND...
//       processor time per present over S seconds, after the first S: the mean and the median frame
//   window_probe play --data DIR [STEP...] -- COMMAND...
//       COMMAND saves in DIR (pmor2sd1.json); the steps, in order, each a point of the window:
//       click:X,Y   a click, then a quiet spell (no present for 0.4 s, or 3 s gone)
//       save:X,Y    a click that must save
//       fade:X,Y    a click; processor time per present of what it shows (mean, median), from its first
//       taps:N:X,Y:X,Y  N taps that save, on the two points in turn; after each,
//                   the raw save of the bytes it wrote
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "Child.h"
#include "Saves.h"
#include "Screen.h"

namespace {

using probe::nowNs;

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr int kQuietMs = 400;

struct Point {
    int x = 0, y = 0;
};

Point pointOf(const std::string& text) {
    Point p;
    if (std::sscanf(text.c_str(), "%d,%d", &p.x, &p.y) != 2) throw std::invalid_argument("no point: " + text);
    return p;
}

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out(1);
    for (char c : text)
        if (c == by)
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

// The processor time of each frame, read at each present: the mean over the
// span, and the median frame (a few frames that do more, such as a page
// built or a text laid out, move the mean but not the median).
class FrameCosts {
public:
    void at(std::int64_t cpuNs) {
        if (_last >= 0) _frames.push_back(cpuNs - _last);
        _last = cpuNs;
    }
    std::size_t count() const { return _frames.size(); }
    void print(const char* what) {
        if (_frames.size() < 2) throw std::runtime_error("too few presents to measure");
        std::int64_t sum = 0;
        for (std::int64_t f : _frames) sum += f;
        std::sort(_frames.begin(), _frames.end());
        std::printf("%s frames %zu frames_cpu_us %.1f median_frame_cpu_us %.1f\n", what, _frames.size(),
                    static_cast<double>(sum) / 1e3 / static_cast<double>(_frames.size()),
                    static_cast<double>(_frames[_frames.size() / 2]) / 1e3);
    }

private:
    std::int64_t _last = -1;
    std::vector<std::int64_t> _frames;
};

void waitFirstPresent(probe::Screen& screen, probe::Child& child) {
    const bool drawn = screen.waitUntil(nowNs() + 60 * kSecond, -1, [&] { return screen.presents() > 0; });
    if (!drawn) throw std::runtime_error(child.running() ? "no present within 60 s" : "the program ended");
}

// A window that presents without end (the bare loop) is given 3 s.
void settle(probe::Screen& screen) { screen.waitQuiet(kQuietMs, nowNs() + 3 * kSecond); }

int start(const std::vector<std::string>& command) {
    probe::Screen screen;
    const std::int64_t t0 = nowNs();
    probe::Child child(command);
    waitFirstPresent(screen, child);
    std::printf("first_present_ms %.2f\n", static_cast<double>(screen.firstPresentNs() - t0) / 1e6);
    return 0;
}

int frames(double waitS, double spanS, const std::vector<std::string>& command) {
    probe::Screen screen;
    probe::Child child(command);
    waitFirstPresent(screen, child);
    const std::int64_t from = screen.firstPresentNs() + static_cast<std::int64_t>(waitS * kSecond);
    const std::int64_t to = from + static_cast<std::int64_t>(spanS * kSecond);
    FrameCosts costs;
    bool done = false;
    screen.onPresent = [&] {
        const std::int64_t now = nowNs();
        if (now >= from && !done) costs.at(child.cpuNs());
        done = done || now >= to;
    };
    screen.waitUntil(to + 10 * kSecond, -1, [&] { return done; });
    costs.print("bare");
    return 0;
}

void fade(probe::Screen& screen, probe::Child& child, Point at) {
    FrameCosts costs;
    screen.onPresent = [&] { costs.at(child.cpuNs()); };
    screen.click(at.x, at.y);
    if (!screen.waitQuiet(kQuietMs, nowNs() + 20 * kSecond)) throw std::runtime_error("the fade did not end");
    screen.onPresent = nullptr;
    costs.print("fade");
}

// One tap, from the release to the rename of its save.
void tap(probe::Screen& screen, probe::Child& child, probe::SaveWatch& saves, Point at, bool measured,
         const std::string& rawDir) {
    settle(screen);
    saves.arm();
    std::int64_t cpu0 = 0, t0 = 0;
    screen.click(at.x, at.y, [&] {
        saves.arm();
        cpu0 = child.cpuNs();
        t0 = nowNs();
    });
    // The save's files watched without sleeping, so that each is seen within
    // microseconds of its making (a wake-up would add the probe's own delay).
    const std::int64_t deadline = nowNs() + 5 * kSecond;
    while (!saves.renamed()) {
        if (nowNs() > deadline)
            throw std::runtime_error("no save within 5 s of the tap at " + std::to_string(at.x) + "," +
                                     std::to_string(at.y));
    }
    const std::int64_t cpu1 = child.cpuNs();
    if (!measured) return;
    const std::string bytes = probe::readFile(saves.path());
    // The raw write waits for the program to be still: its folder sync and
    // its frame would otherwise share the disk and the processor with it.
    settle(screen);
    const probe::Cost raw = probe::rawSave(rawDir, bytes);
    std::printf("tap wall_us %.1f cpu_us %.1f to_file_us %.1f bytes %zu raw_wall_us %.1f raw_cpu_us %.1f\n",
                static_cast<double>(saves.renamedNs() - t0) / 1e3, static_cast<double>(cpu1 - cpu0) / 1e3,
                static_cast<double>(saves.createdNs() - t0) / 1e3, bytes.size(), static_cast<double>(raw.wallNs) / 1e3,
                static_cast<double>(raw.cpuNs) / 1e3);
    std::fflush(stdout);
}

int play(const std::string& dir, const std::vector<std::string>& steps, const std::vector<std::string>& command) {
    const std::string rawDir = dir + "/raw";
    std::system(("mkdir -p '" + rawDir + "'").c_str());
    probe::Screen screen;
    probe::SaveWatch saves(dir, "pmor2sd1.json");
    probe::Child child(command);
    waitFirstPresent(screen, child);
    settle(screen);
    for (const std::string& step : steps) {
        const std::vector<std::string> f = split(step, ':');
        if (f[0] == "click" && f.size() == 2) {
            screen.click(pointOf(f[1]).x, pointOf(f[1]).y);
            settle(screen);
        } else if (f[0] == "save" && f.size() == 2) {
            tap(screen, child, saves, pointOf(f[1]), false, rawDir);
        } else if (f[0] == "fade" && f.size() == 2) {
            fade(screen, child, pointOf(f[1]));
        } else if (f[0] == "taps" && f.size() == 4) {
            const int n = std::atoi(f[1].c_str());
            for (int i = 0; i < n; ++i) tap(screen, child, saves, pointOf(f[2 + i % 2]), true, rawDir);
        } else {
            throw std::invalid_argument("unknown step '" + step + "'");
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        std::vector<std::string> command, steps;
        std::string mode = args.empty() ? "" : args[0], dir;
        double waitS = 2, spanS = 3;
        std::size_t i = 1;
        for (; i < args.size() && args[i] != "--"; ++i) {
            if (args[i] == "--data" && i + 1 < args.size())
                dir = args[++i];
            else if (args[i] == "--wait" && i + 1 < args.size())
                waitS = std::atof(args[++i].c_str());
            else if (args[i] == "--span" && i + 1 < args.size())
                spanS = std::atof(args[++i].c_str());
            else
                steps.push_back(args[i]);
        }
        command.assign(args.begin() + static_cast<long>(std::min(i + 1, args.size())), args.end());
        if (mode == "start" && steps.empty()) return start(command);
        if (mode == "frames" && steps.empty()) return frames(waitS, spanS, command);
        if (mode == "play" && !dir.empty()) return play(dir, steps, command);
        std::fprintf(stderr, "usage: window_probe start|frames|play ... -- COMMAND... (see its source's head)\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_probe: %s\n", e.what());
        return 1;
    }
}
