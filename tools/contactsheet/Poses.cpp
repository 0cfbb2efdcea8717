#include "Poses.h"

#include <algorithm>
#include <set>

#include "Readability.h"

namespace contactsheet {

namespace {

constexpr const char* kGamePage = "GamePage";
// Files of parts placed all over, never a page themselves.
const std::set<std::string> kPartFiles = {"shared.json"};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The game page's children it shows one at a time: the views, the overlays,
// the bag and the closing animation.
bool isLayer(const platform::ChildPlacement& p) {
    return startsWith(p.symbol, "Room_") || startsWith(p.name, "overlay") || startsWith(p.name, "outro") ||
           p.name == "inventory";
}

// A symbol drawn once per language, its frames' texts in one language each:
// the first half of its frames in English, the second in Spanish (the intro's
// pictures, a button's caption), each a frame the timeline stops on.
bool drawnPerLanguage(const platform::Symbol& s) {
    const int frames = s.totalFrames();
    if (!s.labels.empty() || frames < 2 || frames % 2 != 0 || static_cast<int>(s.stops.size()) != frames) return false;
    for (const platform::Frame& f : s.frames) {
        bool text = false;
        for (const platform::Shape& sh : f.shapes) {
            if (sh.kind != platform::ShapeKind::Text) continue;
            if (sh.text.in(1) != sh.text.in(2)) return false;
            text = true;
        }
        if (!text) return false;
    }
    return true;
}

// The states a player sees in that language.
std::vector<artcheck::State> statesIn(const platform::Symbol& s, int language) {
    std::vector<artcheck::State> states = artcheck::restingStatesOf(s);
    if (!drawnPerLanguage(s)) return states;
    const int half = s.totalFrames() / 2, first = (language == 2 ? half : 0);
    std::erase_if(states, [&](const artcheck::State& st) { return st.frame < first || st.frame >= first + half; });
    return states;
}

int poseTree(platform::Clip& clip, const std::string& path, int language, int step, std::vector<std::string>& shown) {
    int most = 1;
    if (const platform::Symbol* s = clip.symbol()) {
        const std::vector<artcheck::State> states = statesIn(*s, language);
        if (states.size() == 1) clip.gotoAndStop(states.front().frame + 1);
        if (states.size() > 1) {
            const int count = static_cast<int>(states.size());
            const artcheck::State& st = states[static_cast<std::size_t>(std::min(step, count - 1))];
            clip.gotoAndStop(st.frame + 1);
            if (step < count) shown.push_back((path.empty() ? clip.name() : path) + ": " + st.name);
            most = count;
        }
    }
    for (const auto& child : clip.children())
        if (child->visible() && child->onTimeline())
            most = std::max(most, poseTree(*child, path.empty() ? child->name() : path + "/" + child->name(), language,
                                           step, shown));
    return most;
}

}  // namespace

std::vector<Subject> subjectsOf(const platform::ArtLibrary& lib) {
    std::set<std::string> placed;
    for (auto& [name, s] : lib.symbols())
        for (const platform::Frame& f : s.frames)
            for (const platform::ChildPlacement& p : f.children) placed.insert(p.symbol);
    std::vector<Subject> subjects;
    for (auto& [name, s] : lib.symbols()) {
        if (placed.count(name) || kPartFiles.count(s.file)) continue;
        if (name != kGamePage) {
            subjects.push_back({name, ""});
            continue;
        }
        for (const platform::ChildPlacement* p : platform::firstPlacements(s))
            if (isLayer(*p)) subjects.push_back({name, p->name});
    }
    return subjects;
}

std::unique_ptr<platform::Clip> build(const platform::ArtLibrary& lib, const Subject& subject) {
    std::unique_ptr<platform::Clip> clip = lib.instantiate(subject.symbol, subject.symbol);
    if (subject.layer.empty()) return clip;
    for (const platform::ChildPlacement* p : platform::firstPlacements(*clip->symbol()))
        if (isLayer(*p))
            if (platform::Clip* layer = clip->findChild(p->name)) layer->setVisible(p->name == subject.layer);
    return clip;
}

int pose(platform::Clip& subject, const Subject& what, int language, int step, std::vector<std::string>& shown) {
    if (what.layer.empty()) return poseTree(subject, "", language, step, shown);
    platform::Clip* layer = subject.findChild(what.layer);
    return layer ? poseTree(*layer, what.layer, language, step, shown) : 1;
}

}  // namespace contactsheet
