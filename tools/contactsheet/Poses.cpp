/*
 * Works out what there is to draw and puts it in each state. subjectsOf picks the symbols that
 * stand alone and splits the game page into its layers; build makes one of them as a clip tree,
 * and pose then moves the clips of that tree to the k-th state of each. poseTree does the walking,
 * with statesIn choosing the states that belong to one language. scenesOf adds looks that come
 * from the game's view classes instead of from a step, and expects a clip already built and posed.
 * The steps share no state but the clip itself.
 */
#include "Poses.h"

#include <algorithm>
#include <map>
#include <set>

#include "Readability.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Table.h"

namespace contactsheet {

namespace {

constexpr const char* kGamePage = "GamePage";
// Files of parts placed all over, never a page themselves.
const std::set<std::string> kPartFiles = {"shared.json"};

// Searching backwards from position 0 can match only at the start, so a prefix found further on
// does not count.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The game page's children it shows one at a time: the views, the overlays,
// the bag and the closing animation.
bool isLayer(const platform::ChildPlacement& p) {
    // Rooms are known by the symbol they show, the other layers by the name they are placed under.
    return startsWith(p.symbol, "Room_") || startsWith(p.name, "overlay") || startsWith(p.name, "outro") ||
           p.name == "inventory";
}

// A clip drawn once per language, its frames' texts (its own, or those of
// the pictures each frame places) in one language each: the first half of its
// frames in English, the second in Spanish (the intro's and the outro's
// pictures, a button's caption), each a frame the timeline stops on.
bool drawnPerLanguage(const platform::Clip& clip) {
    const platform::Symbol& s = *clip.symbol();
    const int frames = s.totalFrames();
    // Each frame must be a stop and their number even, or the frames cannot be split into two
    // halves of resting pictures.
    if (!s.labels.empty() || frames < 2 || frames % 2 != 0 || static_cast<int>(s.stops.size()) != frames) return false;
    bool oneLanguage = false, both = false;
    auto read = [&](const platform::Frame& f) {
        // A text that reads the same in both languages is taken as drawn for one of them; a text
        // that differs follows the caption language by itself.
        for (const platform::Shape& sh : f.shapes)
            if (sh.kind == platform::ShapeKind::Text) (sh.text.in(1) == sh.text.in(2) ? oneLanguage : both) = true;
    };
    for (const platform::Frame& f : s.frames) {
        // Reset for each frame, while oneLanguage gathers over all of them: one frame with its own
        // two-language text rules the clip out, but one single-language text anywhere is enough to
        // accept it.
        both = false;
        read(f);
        if (both) return false;
        // A backdrop with captions in both languages (the outro's bedroom) tells nothing.
        for (const platform::ChildPlacement& p : f.children) {
            // Placements only name their symbol, so the picture is looked up through the live
            // child. One that is not there, or has several frames, is passed over.
            const platform::Clip* child = clip.findChild(p.name);
            const platform::Symbol* shown = child ? child->symbol() : nullptr;
            if (shown && shown->totalFrames() == 1) read(shown->frames.front());
        }
    }
    return oneLanguage;
}

// The states a player sees in that language.
std::vector<artcheck::State> statesIn(const platform::Clip& clip, int language) {
    const platform::Symbol& s = *clip.symbol();
    std::vector<artcheck::State> states = artcheck::restingStatesOf(s);
    // Labelled by language (the storybook's words, the trunk's hints).
    if (s.labels.size() == 2 && s.labels.count("english") && s.labels.count("spanish")) {
        const char* mine = language == 2 ? "spanish" : "english";
        // State names are compared with the label itself, which leaves the one state of this
        // language.
        std::erase_if(states, [&](const artcheck::State& st) { return st.name != mine; });
        return states;
    }
    if (!drawnPerLanguage(clip)) return states;
    // State frames count from 0. With six frames half is 3: English keeps frames 0 to 2 and
    // Spanish 3 to 5.
    const int half = s.totalFrames() / 2, first = (language == 2 ? half : 0);
    std::erase_if(states, [&](const artcheck::State& st) { return st.frame < first || st.frame >= first + half; });
    return states;
}

// Poses the clip, then its children, and returns the largest number of states met. Clips move side
// by side and not in every combination: one with two states and one with five need five steps, not
// ten.
int poseTree(platform::Clip& clip, const std::string& path, int language, int step, std::vector<std::string>& shown) {
    int most = 1;
    if (clip.symbol()) {
        const std::vector<artcheck::State> states = statesIn(clip, language);
        // A clip with a single state is still put on it, but not listed in `shown`, as it tells no
        // step from another. The + 1 turns a frame counted from 0 into the timeline's count from
        // 1.
        if (states.size() == 1) clip.gotoAndStop(states.front().frame + 1);
        if (states.size() > 1) {
            const int count = static_cast<int>(states.size());
            // Past its own last state a clip stays there: with three states, step 5 takes index 2,
            // and the test below keeps it from being listed again.
            const artcheck::State& st = states[static_cast<std::size_t>(std::min(step, count - 1))];
            clip.gotoAndStop(st.frame + 1);
            if (step < count) shown.push_back((path.empty() ? clip.name() : path) + ": " + st.name);
            most = count;
        }
    }
    // The children come after the clip's own move, because its frame decides which of them are on
    // the timeline.
    for (const auto& child : clip.children())
        if (child->visible() && child->onTimeline())
            most = std::max(most, poseTree(*child, path.empty() ? child->name() : path + "/" + child->name(), language,
                                           step, shown));
    return most;
}

}  // namespace

std::vector<Subject> subjectsOf(const platform::ArtLibrary& lib) {
    // Every frame is read, so a symbol placed only on a late frame also counts as a part of
    // something else.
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
    // Only layers are switched. Whatever else the page places keeps the visibility the art gave
    // it, and so shows behind each layer.
    for (const platform::ChildPlacement* p : platform::firstPlacements(*clip->symbol()))
        if (isLayer(*p))
            if (platform::Clip* layer = clip->findChild(p->name)) layer->setVisible(p->name == subject.layer);
    return clip;
}

int pose(const platform::ArtLibrary& lib, platform::Clip& subject, const Subject& what, int language, int step,
         std::vector<std::string>& shown) {
    if (what.layer.empty()) return poseTree(subject, "", language, step, shown);
    platform::Clip* layer = subject.findChild(what.layer);
    // One step is the least a caller can be told, so its loop ends after a single picture.
    if (!layer) return 1;
    int most = poseTree(*layer, what.layer, language, step, shown);
    if (!layer->symbol()) return most;
    std::map<std::string, int> frames;
    // Read after the layer is posed, since what is revealed depends on the frames its objects
    // stand on now; counted from 0 again.
    for (const auto& child : layer->children()) frames[child->name()] = child->currentFrame() - 1;
    const std::set<std::string> revealed = artcheck::hiddenShownAt(lib, *layer->symbol(), frames);
    for (const auto& child : layer->children()) {
        const bool placedHidden = revealed.count(child->name()) != 0;
        if (placedHidden) child->setVisible(true);
        // The walk above skips hidden children, so a revealed one has its own states posed here
        // and counted in the number of steps.
        if (placedHidden && child->onTimeline())
            most = std::max(most, poseTree(*child, what.layer + "/" + child->name(), language, step, shown));
    }
    return most;
}

namespace {

// The game's own class of the view built on the layer, then changed as play would leave it.
template <class View>
Scene sceneOf(const std::string& layer, std::string name, std::function<void(View&)> play) {
    // The layer's name and the play are captured by value, as the scene is run long after this
    // call has returned. The shared_ptr<void> still destroys the object as a View.
    return {std::move(name), [layer, play](platform::Clip& page) -> std::shared_ptr<void> {
                platform::Clip* clip = page.child(layer);
                auto view = std::make_shared<View>(clip);
                play(*view);
                // Shown last, so that the layer is seen whatever the view or the play did to its
                // visibility.
                clip->setVisible(true);
                return view;
            }};
}

}  // namespace

std::vector<Scene> scenesOf(const Subject& subject) {
    if (subject.symbol != kGamePage) return {};
    if (subject.layer == "roomLiving2") {
        auto safeOpened = [](bool keyTaken) {
            // keyTaken is copied into the inner function, which outlives the call that made it;
            // the two safe scenes differ in that value alone.
            return [keyTaken](Room_Living2& view) {
                view.itemPainting->status("moved");
                view.setSafeOpened();
                view.itemBedroomKey->taken(keyTaken);
            };
        };
        auto drawersOpened = [](Room_Living2& view) {
            view.itemDrawerTop->status("opened");
            view.itemDrawerBottom->status("opened");
            view.itemClockKey->hidden(false);
            view.itemKitchenKey->hidden(false);
        };
        // The view class is spelled out because a std::function parameter cannot be deduced from a
        // lambda.
        return {sceneOf<Room_Living2>(subject.layer, "safeopened", safeOpened(false)),
                sceneOf<Room_Living2>(subject.layer, "safeemptied", safeOpened(true)),
                sceneOf<Room_Living2>(subject.layer, "drawersopened", drawersOpened)};
    }
    if (subject.layer == "roomTable") {
        auto bottleTaken = [](Room_Table& view) {
            view.itemChampagneBottle->taken(true);
            view.itemTableBulge->hidden(false);
        };
        return {sceneOf<Room_Table>(subject.layer, "bottletaken", bottleTaken)};
    }
    return {};
}

}  // namespace contactsheet
