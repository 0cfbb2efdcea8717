#include "Readability.h"

#include "Raster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>

namespace artcheck {

using platform::ArtLibrary;
using platform::ChildPlacement;
using platform::Color;
using platform::Shape;
using platform::ShapeKind;
using platform::Symbol;
using platform::TextAlign;
using platform::TextFieldSpec;

namespace {

// The art's own layers of the panel and the text box; text on them is what a
// player reads most.
const std::set<std::string> kPanelFiles = {"actions_panel.json", "textbox.json"};
constexpr const char* kCarriedPrefix = "InventoryItem_";
constexpr const char* kArrowPrefix = "mover";
constexpr const char* kObjectPrefix = "item";
// Views and overlays the game page holds, shown one at a time by the code.
const std::vector<std::string> kLayerPrefixes = {"room", "overlay", "inventory", "outro"};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
constexpr double kLeastContrast = 4.5;
// The panel's item slot: one frame for each object the player can select.
constexpr const char* kItemSlot = "ActionsPanel_Items";
// Two drawings look alike when, drawn a point a pixel and softened, fewer than
// one point in a hundred differs by more than a sixth of a channel, however
// one is moved against the other by up to two pixels.
constexpr float kThumbnailCell = 1;
constexpr int kAlikeTolerance = 40;
constexpr int kAlikeShift = 2;
constexpr double kAlikeShare = 0.01;
constexpr const char* kViewFilePrefix = "room_";

// Where texts are the labels of objects: the views and their objects, the
// bag and the panel's item slot.
bool labelsObjects(const Symbol& s) {
    return startsWith(s.file, kViewFilePrefix) || s.file == "inventory.json" || s.file == "actions_panel.json";
}

// A view: Room_<Name>, the symbol the game page places, not one of its parts.
bool isView(const Symbol& s) {
    return startsWith(s.file, kViewFilePrefix) && startsWith(s.name, "Room_") &&
           s.name.find('_', 5) == std::string::npos;
}

// Words that tell what state an object is in, which its drawing shows instead.
const std::vector<std::string> kStateWordsEn = {
    "open",   "opened", "closed",  "shut",    "locked",   "unlocked", "empty",   "full",     "popped", "broken",
    "hiding", "hidden", "flying",  "perched", "position", "english",  "spanish", "on",       "off",    "lit",
    "pushed", "fallen", "falling", "gone",    "stuck",    "jammed",   "taken",   "pickable", "soft",   "chewed"};
const std::vector<std::string> kStateWordsEs = {
    "abierto", "abierta",  "cerrado",   "cerrada",   "trabado",  "trabada",   "vacío",     "vacía",
    "lleno",   "llena",    "reventado", "reventada", "roto",     "rota",      "escondido", "escondida",
    "volando", "posición", "inglés",    "español",   "prendido", "prendida",  "apagado",   "apagada",
    "caído",   "caída",    "cayendo",   "atascado",  "atascada", "con llave", "blandito",  "masticado"};

std::string lowered(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The first state word in the text, as a whole word, or a part in brackets;
// "" when there is none.
std::string stateWordIn(const std::string& text, int language) {
    const std::string low = lowered(text);
    const std::size_t open = low.find('(');
    if (open != std::string::npos) return low.substr(open, low.find(')', open) - open + 1);
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c & 0x80); };
    for (const std::string& word : language == 2 ? kStateWordsEs : kStateWordsEn)
        for (std::size_t at = low.find(word); at != std::string::npos; at = low.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || !letter(low[at - 1])) && (end == low.size() || !letter(low[end]))) return word;
        }
    return "";
}
// A word cut by a hyphen at the end of a line ("Extin-\nguisher"), joined
// again; "" when there is none.
std::string brokenWordIn(const std::string& text) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); };
    for (std::size_t at = text.find("-\n"); at != std::string::npos; at = text.find("-\n", at + 1)) {
        if (at == 0 || at + 2 >= text.size() || !letter(text[at - 1]) || !letter(text[at + 2])) continue;
        std::size_t start = at, end = at + 2;
        while (start > 0 && letter(text[start - 1])) --start;
        while (end < text.size() && letter(text[end])) ++end;
        return text.substr(start, at - start) + text.substr(at + 2, end - at - 2);
    }
    return "";
}

constexpr const char* kTitleClip = "title";

std::string oneLine(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c == '\n' || c == ' ') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    return out;
}

// What a view's title calls the view: the part after the room's name, less
// its article ("Kitchen: the fridge wall" is "Fridge wall", "The cupboard"
// "Cupboard").
std::string viewNameIn(const std::string& title) {
    std::string name = oneLine(title);
    if (const std::size_t colon = name.find(": "); colon != std::string::npos) name = name.substr(colon + 2);
    for (const char* article : {"the ", "el ", "la ", "los ", "las "})
        if (lowered(name).rfind(article, 0) == 0) {
            name = name.substr(std::string(article).size());
            break;
        }
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

constexpr float kSlack = 0.5f;  // rounding of a pixel's edge
// A plate is at most this much wider and higher than its text's box: more,
// and the text sits on its object's own body.
constexpr float kPlateMargin = 8;
// Labels keep this far apart, so that each reads as one.
constexpr float kLabelGap = 4;
constexpr float kOutlineInset = 1;
// A fill this opaque shows its edge; fainter light and shadow lie over a label.
constexpr float kSolidFill = 0.75f;

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool overlaps(const Box& o) const {
        return std::min(x + w, o.x + o.w) - std::max(x, o.x) > 1 && std::min(y + h, o.y + o.h) - std::max(y, o.y) > 1;
    }
    bool contains(float px, float py) const { return px >= x && py >= y && px <= x + w && py <= y + h; }
};

// One shape or text field as the checked symbol draws it, in its coordinates.
struct Drawn {
    const Shape* shape = nullptr;
    const TextFieldSpec* field = nullptr;
    float x = 0, y = 0;  // origin of the clip that holds it
    float alpha = 1;
    std::string clip;  // instance path from the checked symbol; "" for its own shapes
    bool inArrow = false;
    float topX = 0, topY = 0;  // where the checked symbol places the child it is in
    float scale = 1;           // of the clip that holds it, in the checked symbol
};

const Symbol* find(const ArtLibrary& lib, const std::string& name) {
    auto it = lib.symbols().find(name);
    return it == lib.symbols().end() ? nullptr : &it->second;
}

// Frames a child at the path starts on, where the check sets one other than its first.
using FrameOverrides = std::map<std::string, int>;

// Files left out: nothing of theirs is drawn into another symbol either.
const std::set<std::string>* leftOut = nullptr;

// `reveal`: the symbol's own children placed hidden that show all the same,
// as the code shows them (a key in a drawer, once the drawer opens).
void collect(const ArtLibrary& lib, const Symbol& s, int frame, float ox, float oy, float alpha,
             const std::string& path, bool inArrow, const FrameOverrides& overrides, std::vector<Drawn>& out,
             int depth = 0, float topX = 0, float topY = 0, float k = 1,
             const std::set<std::string>* reveal = nullptr) {
    if (depth > 32) return;  // a symbol inside itself is reported elsewhere
    auto add = [&](const Shape* shape, const TextFieldSpec* field, float shapeAlpha) {
        out.push_back({shape, field, ox, oy, shapeAlpha, path, inArrow, topX, topY, k});
    };
    if (s.textField) add(nullptr, &*s.textField, alpha);
    if (frame < 0 || frame >= s.totalFrames()) return;
    const platform::Frame& f = s.frames[static_cast<std::size_t>(frame)];
    for (const Shape& shape : f.shapes) add(&shape, nullptr, alpha * shape.alpha);
    for (const ChildPlacement* first : platform::firstPlacements(s)) {
        auto here = std::find_if(f.children.begin(), f.children.end(),
                                 [&](const ChildPlacement& p) { return p.name == first->name; });
        if (here == f.children.end() || here->alpha <= 0) continue;
        if (!here->visible && !(depth == 0 && reveal && reveal->count(here->name))) continue;
        const Symbol* shown = find(lib, here->symbol);
        if (!shown || (leftOut && leftOut->count(shown->file))) continue;
        const std::string childPath = path.empty() ? here->name : path + "/" + here->name;
        auto set = overrides.find(childPath);
        collect(lib, *shown, set == overrides.end() ? 0 : set->second, ox + here->x * k, oy + here->y * k,
                alpha * here->alpha, childPath, inArrow || startsWith(here->name, kArrowPrefix), overrides, out,
                depth + 1, depth == 0 ? here->x : topX, depth == 0 ? here->y : topY, k * here->scale);
    }
}

Box boundsOf(const Drawn& d) {
    const float k = d.scale;
    if (d.field) return {d.x, d.y, d.field->w * k, d.field->h * k};
    const Shape& s = *d.shape;
    if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) {
        if (s.points.size() < 2) return {};
        float x0 = s.points[0], x1 = x0, y0 = s.points[1], y1 = y0;
        for (std::size_t i = 0; i + 1 < s.points.size(); i += 2) {
            x0 = std::min(x0, s.points[i]);
            x1 = std::max(x1, s.points[i]);
            y0 = std::min(y0, s.points[i + 1]);
            y1 = std::max(y1, s.points[i + 1]);
        }
        const float pad = s.kind == ShapeKind::Line ? s.strokeWidth / 2 : 0;
        return {d.x + (x0 - pad) * k, d.y + (y0 - pad) * k, (x1 - x0 + 2 * pad) * k, (y1 - y0 + 2 * pad) * k};
    }
    return {d.x + s.x * k, d.y + s.y * k, s.w * k, s.h * k};
}

bool drawsSomething(const Drawn& d) {
    if (d.alpha <= 0) return false;
    if (d.field) return true;
    if (d.shape->kind == ShapeKind::Text) return !d.shape->text.in(1).empty() || !d.shape->text.in(2).empty();
    return d.shape->fill || d.shape->stroke || d.shape->kind == ShapeKind::Line;
}

Color textColor(const Shape& s) { return s.fill ? *s.fill : s.stroke ? *s.stroke : Color{0, 0, 0, 255}; }

std::string hex(Color c) {
    static const char* digits = "0123456789abcdef";
    std::string out = "#";
    for (unsigned char v : {c.r, c.g, c.b}) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

std::string number(float v) {
    std::ostringstream out;
    out << std::lround(v);
    return out.str();
}

const char* languageName(int language) { return language == 2 ? "es" : "en"; }

std::string clipName(const Drawn& d, const Symbol& s) { return d.clip.empty() ? s.name : d.clip; }

std::string topClip(const std::string& path) { return path.substr(0, path.find('/')); }

// The arrow a clip is in, by its path: up to the first name of an arrow.
std::string arrowClip(const std::string& path) {
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, std::string(kArrowPrefix).size(), kArrowPrefix) == 0) return path.substr(0, end);
        start = end + 1;
    }
    return topClip(path);
}

// Whether the two can show together: two different views never do, nor two
// things placed on the very same spot, which the code shows one at a time
// (the sign-in button and the achievements button). Layers laid over the
// whole page from its corner do show together (the outro's pictures over its
// bedroom).
bool showTogether(const Drawn& da, const Drawn& db) {
    const std::string ta = topClip(da.clip), tb = topClip(db.clip);
    if (ta == tb) return true;
    const bool corner = da.topX == 0 && da.topY == 0;
    if (!ta.empty() && !tb.empty() && da.topX == db.topX && da.topY == db.topY && !corner) return false;
    auto layer = [](const std::string& t) {
        return std::any_of(kLayerPrefixes.begin(), kLayerPrefixes.end(),
                           [&](const std::string& p) { return startsWith(t, p); });
    };
    return !(layer(ta) && layer(tb));
}

// What a drawing shows, texts left out: the same for two carried objects
// that only their labels tell apart.
std::vector<Placed> drawingOf(const ArtLibrary& lib, const Symbol& s, int frame) {
    std::vector<Drawn> drawn;
    collect(lib, s, frame, 0, 0, 1, "", false, {}, drawn);
    std::vector<Placed> out;
    for (const Drawn& d : drawn)
        if (d.shape && d.shape->kind != ShapeKind::Text && drawsSomething(d))
            out.push_back({d.shape, d.x, d.y, d.alpha, d.scale});
    return out;
}

Box boundsOf(const std::vector<Placed>& shapes) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Placed& p : shapes) {
        Drawn d;
        d.shape = p.shape;
        d.x = p.x;
        d.y = p.y;
        d.scale = p.scale;
        const Box b = boundsOf(d);
        const float pad = p.shape->stroke ? p.shape->strokeWidth * p.scale / 2 : 0;
        x0 = std::min(x0, b.x - pad);
        y0 = std::min(y0, b.y - pad);
        x1 = std::max(x1, b.x + b.w + pad);
        y1 = std::max(y1, b.y + b.h + pad);
    }
    return x1 < x0 ? Box{} : Box{x0, y0, x1 - x0, y1 - y0};
}

// States of an object that show what lies in it or under it.
constexpr const char* kRevealingStates[] = {"open", "flipped", "moved"};

}  // namespace

std::set<std::string> hiddenShownAt(const ArtLibrary& lib, const Symbol& view, const FrameOverrides& overrides) {
    std::set<std::string> out;
    if (view.frames.empty()) return out;
    const platform::Frame& f = view.frames[0];
    auto frameOf = [&](const std::string& name) {
        auto set = overrides.find(name);
        return set == overrides.end() ? 0 : set->second;
    };
    for (const ChildPlacement& hidden : f.children) {
        if (hidden.visible) continue;
        bool inside = false, open = false;
        for (const ChildPlacement& other : f.children) {
            if (!other.visible || other.name == hidden.name) continue;
            const Symbol* shown = find(lib, other.symbol);
            if (!shown) continue;
            const int frame = frameOf(other.name);
            Box b = boundsOf(drawingOf(lib, *shown, frame));
            if (!b.contains(hidden.x - other.x, hidden.y - other.y)) continue;
            inside = true;
            for (auto& [label, at] : shown->labels)
                for (const char* word : kRevealingStates)
                    if (at - 1 == frame && label.find(word) != std::string::npos) open = true;
        }
        if (!inside || open) out.insert(hidden.name);
    }
    return out;
}

namespace {

class Checker {
public:
    Checker(const ArtLibrary& lib, const MeasureText& measure) : _lib(lib), _measure(measure) {}

    void check(const Symbol& s) {
        ++_report.symbols;
        const std::vector<State> states = statesOf(s);
        bool drawsOwnShapes = false;
        for (const State& st : states)
            if (st.frame < s.totalFrames() && !s.frames[static_cast<std::size_t>(st.frame)].shapes.empty())
                drawsOwnShapes = true;
        for (const State& st : states) {
            ++_report.states;
            std::vector<Drawn> drawn;
            const std::set<std::string> reveal = isView(s) ? hiddenShownAt(_lib, s, {}) : std::set<std::string>{};
            collect(_lib, s, st.frame, 0, 0, 1, "", false, {}, drawn, 0, 0, 0, 1, &reveal);
            for (int language : {1, 2}) {
                checkTexts(s, st, language, drawn);
                checkOverlaps(s, st, language, drawn);
            }
            if (drawsOwnShapes && s.labels.count(st.name)) checkHidden(s, st, drawn);
            if (kPanelFiles.count(s.file)) checkContrast(s, st);
        }
        if (isView(s)) {
            checkLabelSizes(s);
            checkSteps(s);
        }
    }

    // A view's objects side by side in their other states: step N puts each
    // object in its Nth resting state (its last, when it has fewer), as the
    // contact sheet draws it, so an open door's label meets what is beside it.
    void checkSteps(const Symbol& view) {
        for (int step = 1;; ++step) {
            FrameOverrides overrides;
            int most = 1;
            stepOverrides(view, 0, "", step, overrides, most, 0);
            if (step >= most) return;
            ++_report.states;
            const State st{"step " + std::to_string(step + 1) + " (each object in its resting state " +
                               std::to_string(step + 1) + ")",
                           0};
            std::vector<Drawn> drawn;
            const std::set<std::string> reveal = hiddenShownAt(_lib, view, overrides);
            collect(_lib, view, 0, 0, 0, 1, "", false, overrides, drawn, 0, 0, 0, 1, &reveal);
            for (int language : {1, 2}) checkOverlaps(view, st, language, drawn);
        }
    }

    void stepOverrides(const Symbol& s, int frame, const std::string& path, int step, FrameOverrides& out, int& most,
                       int depth) const {
        if (depth > 32 || frame < 0 || frame >= s.totalFrames()) return;
        const platform::Frame& f = s.frames[static_cast<std::size_t>(frame)];
        for (const ChildPlacement* first : platform::firstPlacements(s)) {
            if (std::none_of(f.children.begin(), f.children.end(),
                             [&](const ChildPlacement& p) { return p.name == first->name; }))
                continue;
            const Symbol* child = find(_lib, first->symbol);
            if (!child) continue;
            const std::string childPath = path.empty() ? first->name : path + "/" + first->name;
            const std::vector<State> states = restingStatesOf(*child);
            const int count = static_cast<int>(states.size());
            most = std::max(most, count);
            const int childFrame = states[static_cast<std::size_t>(std::min(step, count - 1))].frame;
            if (childFrame != 0) out[childPath] = childFrame;
            stepOverrides(*child, childFrame, childPath, step, out, most, depth + 1);
        }
    }

    // No two carried objects look alike, in the bag or in the panel's item
    // slot: drawn small, fewer than one point in a hundred tells them apart.
    void checkCarried() {
        std::vector<Picture> bag, slot;
        for (auto& [name, s] : _lib.symbols()) {
            if (_skipped(s)) continue;
            const bool carried = name.rfind(kCarriedPrefix, 0) == 0, inSlot = name == kItemSlot;
            if (!carried && !inSlot) continue;
            for (const State& st : statesOf(s))
                (carried ? bag : slot)
                    .push_back({&s, st, carried ? name : name + "/" + st.name, drawingOf(_lib, s, st.frame), {}});
        }
        comparePictures(bag);
        comparePictures(slot);
    }

    // An arrow's label names the view it leads to as that view's title does:
    // an arrow to "Kitchen: the fridge wall" reads "Fridge wall".
    void checkArrowNames(const std::map<std::string, std::string>& destinations) {
        for (auto& [arrowName, viewName] : destinations) {
            const Symbol* arrow = find(_lib, arrowName);
            const Symbol* view = find(_lib, viewName);
            if (!arrow || !view || _skipped(*arrow) || _skipped(*view)) continue;
            for (int language : {1, 2}) {
                const std::string title = titleOf(*view, language);
                const std::string lang = languageName(language);
                if (title.empty()) {
                    problem("art: symbol '" + viewName + "', " + lang + ": no title names the view");
                    continue;
                }
                const std::string name = viewNameIn(title);
                for (const platform::Frame& f : arrow->frames)
                    for (const Shape& sh : f.shapes) {
                        if (sh.kind != ShapeKind::Text || sh.text.in(language).empty()) continue;
                        if (lowered(oneLine(sh.text.in(language))) != lowered(name))
                            problem("art: symbol '" + arrowName + "', " + lang + ": arrow label " +
                                    quoted(sh.text.in(language)) + " leads to '" + viewName + "', titled " +
                                    quoted(title) + ": its name is " + quoted(name));
                    }
            }
        }
    }

    // The view's title: its first bold text, drawn by itself or its "title" child.
    std::string titleOf(const Symbol& view, int language) const {
        std::vector<Drawn> drawn;
        collect(_lib, view, 0, 0, 0, 1, "", false, {}, drawn);
        for (const Drawn& d : drawn)
            if (isText(d, language) && d.shape->bold && (d.clip.empty() || d.clip == kTitleClip))
                return d.shape->text.in(language);
        return "";
    }

    std::function<bool(const Symbol&)> _skipped = [](const Symbol&) { return false; };
    ReadabilityReport _report;

private:
    struct Picture {
        const Symbol* symbol;
        State state;
        std::string object;  // states of one object may look alike
        std::vector<Placed> shapes;
        Thumbnail small;
    };

    void comparePictures(std::vector<Picture>& pictures) {
        std::vector<Placed> all;
        for (const Picture& p : pictures) all.insert(all.end(), p.shapes.begin(), p.shapes.end());
        const Box area = boundsOf(all);
        for (Picture& p : pictures)
            p.small = blurred(thumbnail(p.shapes, area.x, area.y, area.w, area.h, kThumbnailCell));
        for (std::size_t i = 0; i < pictures.size(); ++i)
            for (std::size_t j = i + 1; j < pictures.size(); ++j) {
                const Picture &a = pictures[i], &b = pictures[j];
                if (a.object == b.object) continue;
                const int cells = static_cast<int>(a.small.cells.size());
                const int enough = static_cast<int>(std::ceil(kAlikeShare * cells));
                const int differ = differingCells(a.small, b.small, kAlikeTolerance, kAlikeShift, enough);
                if (differ >= enough) continue;
                problem("art: symbol '" + b.symbol->name + "', state '" + b.state.name + "', en and es: drawn like '" +
                        a.symbol->name + "', state '" + a.state.name + "', " + std::to_string(differ) + " of " +
                        std::to_string(cells) + " points differ; only their labels tell them apart");
            }
    }

    void problem(const std::string& line) {
        if (_reported.insert(line).second) _report.problems.push_back(line);
    }

    std::string where(const Symbol& s, const State& st, int language) const {
        return "art: symbol '" + s.name + "', state '" + st.name + "', " + languageName(language) + ": ";
    }

    TextMetrics measureShape(const Shape& sh, int language) const {
        return _measure(sh.text.in(language), sh.size, sh.bold, sh.w);
    }

    Box textBox(const Drawn& d, int language) const {
        const Shape& sh = *d.shape;
        const TextMetrics m = measureShape(sh, language);
        const float k = d.scale;
        float left = d.x + sh.x * k;
        if (sh.align == TextAlign::Center) left += (sh.w - m.drawn.w) * k / 2;
        if (sh.align == TextAlign::Right) left += (sh.w - m.drawn.w) * k;
        return {left, d.y + sh.y * k, m.drawn.w * k, m.drawn.h * k};
    }

    static bool isText(const Drawn& d, int language) {
        return d.shape && d.shape->kind == ShapeKind::Text && d.alpha > 0 && !d.shape->text.in(language).empty();
    }

    // Only the symbol's own texts: a child's are checked with the child.
    void checkTexts(const Symbol& s, const State& st, int language, const std::vector<Drawn>& drawn) {
        for (const Drawn& d : drawn) {
            if (!d.clip.empty() || !isText(d, language)) continue;
            ++_report.texts;
            const Shape& sh = *d.shape;
            if (startsWith(s.file, kViewFilePrefix))
                if (const std::string word = stateWordIn(sh.text.in(language), language); !word.empty())
                    problem(where(s, st, language) + "text " + quoted(sh.text.in(language)) + " of '" + s.name +
                            "' tells a state (" + quoted(word) +
                            "): a label names the object, its drawing shows the state");
            if (const std::string word = brokenWordIn(sh.text.in(language)); !word.empty())
                problem(where(s, st, language) + "text " + quoted(sh.text.in(language)) + " of '" + s.name +
                        "' breaks the word " + quoted(word) + " across two lines");
            const TextMetrics m = measureShape(sh, language);
            const float width = std::max(m.drawn.w, m.widestWord);
            if (width > sh.w + kSlack || m.drawn.h > sh.h + kSlack)
                problem(where(s, st, language) + "text " + quoted(sh.text.in(language)) + " of '" + s.name +
                        "' needs " + number(width) + " x " + number(m.drawn.h) + " at size " + number(sh.size) +
                        ", its box is " + number(sh.w) + " x " + number(sh.h));
        }
    }

    // Every label of a view's objects, in any of their frames, at one size;
    // the arrows' and the view's own title aside.
    void checkLabelSizes(const Symbol& view) {
        std::map<float, std::string> bySize;  // size -> the first text at it
        std::set<std::string> seen;
        std::function<void(const Symbol&, int)> walk = [&](const Symbol& s, int depth) {
            if (depth > 32 || !seen.insert(s.name).second) return;
            for (const platform::Frame& f : s.frames) {
                if (depth > 0)
                    for (const Shape& sh : f.shapes)
                        if (sh.kind == ShapeKind::Text && !sh.text.in(1).empty())
                            bySize.emplace(sh.size, quoted(sh.text.in(1)) + " of '" + s.name + "'");
                for (const ChildPlacement& p : f.children)
                    if (!startsWith(p.name, kArrowPrefix))
                        if (const Symbol* child = find(_lib, p.symbol)) walk(*child, depth + 1);
            }
        };
        walk(view, 0);
        if (bySize.size() < 2) return;
        std::string sizes;
        for (auto& [size, text] : bySize) sizes += (sizes.empty() ? "" : ", ") + number(size) + " (" + text + ")";
        problem("art: symbol '" + view.name + "': its labels are at " + std::to_string(bySize.size()) + " sizes, " +
                sizes + "; a view's labels share one");
    }

    // A solid box of another object drawn later over the text: a closed door
    // over what it hides. The text shows none of itself, or it leaks.
    enum class Cover { None, Whole, Part };
    // Boxes side by side (the two leaves of a door) cover together what
    // neither covers alone: the text is read at points across it.
    static Cover coverOf(const std::vector<Drawn>& drawn, std::size_t i, const Box& text, std::string& by) {
        std::vector<Box> covers;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& d = drawn[j];
            if (!d.shape || !d.shape->fill || d.shape->fill->a < 255 || d.alpha < 1) continue;
            if (d.shape->kind != ShapeKind::Rect && d.shape->kind != ShapeKind::RoundRect) continue;
            if (topClip(d.clip) == topClip(drawn[i].clip) || !showTogether(drawn[i], d)) continue;
            const Box b = boundsOf(d);
            if (!b.overlaps(text)) continue;
            if (covers.empty())
                by = topClip(d.clip).empty() ? std::string("the symbol itself") : "'" + topClip(d.clip) + "'";
            covers.push_back(b);
        }
        if (covers.empty()) return Cover::None;
        constexpr int kAcross = 8, kDown = 4;
        for (int gx = 0; gx <= kAcross; ++gx)
            for (int gy = 0; gy <= kDown; ++gy) {
                const float px = text.x + text.w * static_cast<float>(gx) / kAcross;
                const float py = text.y + text.h * static_cast<float>(gy) / kDown;
                if (std::none_of(covers.begin(), covers.end(), [&](const Box& b) { return b.contains(px, py); }))
                    return Cover::Part;
            }
        return Cover::Whole;
    }

    void checkOverlaps(const Symbol& s, const State& st, int language, const std::vector<Drawn>& drawn) {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!isText(drawn[i], language)) continue;
            const Box a = textBox(drawn[i], language);
            std::string by;
            const Cover cover = coverOf(drawn, i, a, by);
            if (cover == Cover::Whole) continue;  // hidden: it can collide with nothing
            if (cover == Cover::Part)
                problem(where(s, st, language) + "text " + quoted(drawn[i].shape->text.in(language)) + " of '" +
                        clipName(drawn[i], s) + "' shows in part from under " + by);
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn& other = drawn[j];
                // Both inside one child: the child's own check names them.
                if (!drawn[i].clip.empty() && topClip(drawn[i].clip) == topClip(other.clip)) continue;
                if (!showTogether(drawn[i], other)) continue;
                std::string otherBy;
                if (isText(other, language)) {
                    if (a.overlaps(textBox(other, language)) &&
                        coverOf(drawn, j, textBox(other, language), otherBy) != Cover::Whole)
                        problem(where(s, st, language) + "text " + quoted(drawn[i].shape->text.in(language)) + " of '" +
                                clipName(drawn[i], s) + "' overlaps text " + quoted(other.shape->text.in(language)) +
                                " of '" + clipName(other, s) + "'");
                } else if (other.inArrow && !drawn[i].inArrow && other.shape && drawsSomething(other) &&
                           a.overlaps(boundsOf(other))) {
                    problem(where(s, st, language) + "text " + quoted(drawn[i].shape->text.in(language)) + " of '" +
                            clipName(drawn[i], s) + "' overlaps arrow '" + arrowClip(other.clip) + "'");
                }
            }
            for (std::size_t j = 0; j < i; ++j) {
                const Drawn& arrow = drawn[j];
                if (arrow.inArrow && !drawn[i].inArrow && showTogether(drawn[i], arrow) && arrow.shape &&
                    arrow.shape->kind != ShapeKind::Text && drawsSomething(arrow) && a.overlaps(boundsOf(arrow)))
                    problem(where(s, st, language) + "text " + quoted(drawn[i].shape->text.in(language)) + " of '" +
                            clipName(drawn[i], s) + "' overlaps arrow '" + arrowClip(arrow.clip) + "'");
            }
        }
        if (labelsObjects(s)) checkLabelRoom(s, st, language, drawn);
    }

    // The plate a label sits on: a small filled box of its own clip drawn
    // right before it, around its middle.
    std::optional<std::size_t> plateOf(const std::vector<Drawn>& drawn, std::size_t i, int language) const {
        if (i == 0) return std::nullopt;
        const Drawn& p = drawn[i - 1];
        if (!p.shape || p.clip != drawn[i].clip || !p.shape->fill || p.alpha <= 0) return std::nullopt;
        if (p.shape->kind != ShapeKind::Rect && p.shape->kind != ShapeKind::RoundRect) return std::nullopt;
        const Box text = textBox(drawn[i], language), plate = boundsOf(p);
        if (!plate.contains(text.x + text.w / 2, text.y + text.h / 2)) return std::nullopt;
        const Shape& sh = *drawn[i].shape;
        if (plate.h > std::max(sh.h * drawn[i].scale, text.h) + kPlateMargin ||
            plate.w > sh.w * drawn[i].scale + kPlateMargin)
            return std::nullopt;
        return i - 1;
    }

    // What a player sees of a label: its text and the plate under it.
    Box labelBox(const std::vector<Drawn>& drawn, std::size_t i, int language) const {
        Box box = textBox(drawn[i], language);
        if (const auto plate = plateOf(drawn, i, language)) {
            const Box p = boundsOf(drawn[*plate]);
            const float x1 = std::max(box.x + box.w, p.x + p.w), y1 = std::max(box.y + box.h, p.y + p.h);
            box.x = std::min(box.x, p.x);
            box.y = std::min(box.y, p.y);
            box.w = x1 - box.x;
            box.h = y1 - box.y;
        }
        return box;
    }

    // Whether the outline of shape k shows through the box: its stroke, or
    // the edge of its fill when `edges`, at a point no opaque fill drawn
    // after it hides. `plate`, the label's own, hides nothing: a label across
    // another object's edge is across it however opaque its plate.
    bool outlineCrosses(const std::vector<Drawn>& drawn, std::size_t k, std::size_t label, const Box& box, bool edges,
                        std::optional<std::size_t> plate) const {
        const Drawn& o = drawn[k];
        const Placed shape{o.shape, o.x, o.y, o.alpha, o.scale};
        std::vector<Placed> hiding;
        for (std::size_t m = k + 1; m < drawn.size(); ++m) {
            const Drawn& d = drawn[m];
            if (m == label || m == plate || !d.shape || d.shape->kind == ShapeKind::Text || !d.shape->fill) continue;
            if (d.shape->fill->a < 255 || d.alpha < 1 || !showTogether(o, d) || !boundsOf(d).overlaps(box)) continue;
            hiding.push_back({d.shape, d.x, d.y, d.alpha, d.scale});
        }
        const bool lines = o.shape->stroke || o.shape->kind == ShapeKind::Line;
        bool in = false, out = false;
        for (float py = box.y + kOutlineInset; py <= box.y + box.h - kOutlineInset; py += 1)
            for (float px = box.x + kOutlineInset; px <= box.x + box.w - kOutlineInset; px += 1) {
                if (std::any_of(hiding.begin(), hiding.end(), [&](const Placed& h) { return fillsAt(h, px, py); }))
                    continue;
                if (lines && strokesAt(shape, px, py)) return true;
                if (edges) (fillsAt(shape, px, py) ? in : out) = true;
                if (in && out) return true;
            }
        return false;
    }

    // A label shows whole on its own: no outline runs through it but its
    // plate's, and it keeps a gap to every other label.
    void checkLabelRoom(const Symbol& s, const State& st, int language, const std::vector<Drawn>& drawn) {
        std::set<std::size_t> plates;
        std::vector<std::pair<std::size_t, Box>> labels;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!isText(drawn[i], language)) continue;
            std::string by;
            if (coverOf(drawn, i, textBox(drawn[i], language), by) == Cover::Whole) continue;
            if (const auto plate = plateOf(drawn, i, language)) plates.insert(*plate);
            labels.emplace_back(i, labelBox(drawn, i, language));
        }
        auto text = [&](std::size_t i) {
            return "text " + quoted(drawn[i].shape->text.in(language)) + " of '" + clipName(drawn[i], s) + "'";
        };
        for (auto& [i, box] : labels) {
            const Drawn& label = drawn[i];
            const std::string top = topClip(label.clip);
            for (std::size_t k = 0; k < drawn.size(); ++k) {
                const Drawn& o = drawn[k];
                if (k == i || plates.count(k) || !o.shape || o.shape->kind == ShapeKind::Text || !drawsSomething(o))
                    continue;
                // Inside one child the child's own check names it; an arrow's shapes, the arrow rule.
                if (!label.clip.empty() && topClip(o.clip) == top) continue;
                if (o.inArrow && !label.inArrow) continue;
                // A view's own lines are its walls and floor, not an object's outline.
                if (o.clip.empty() && (isView(s) || !label.clip.empty())) continue;
                // Of its own object, a line drawn through it and the edge of the
                // part it is written on (its slot, its panel).
                if (o.clip == label.clip && o.shape->kind != ShapeKind::Line &&
                    !boundsOf(o).contains(box.x + box.w / 2, box.y + box.h / 2))
                    continue;
                if (!showTogether(label, o)) continue;
                Box ob = boundsOf(o);
                const float pad = o.shape->strokeWidth * o.scale / 2;
                ob = {ob.x - pad, ob.y - pad, ob.w + 2 * pad, ob.h + 2 * pad};
                if (!ob.overlaps(box)) continue;
                const bool edges = !o.clip.empty() && topClip(o.clip) != top && o.shape->kind != ShapeKind::Line &&
                                   o.shape->fill && o.shape->fill->a / 255.0f * o.alpha >= kSolidFill;
                // An opaque plate may hide its own object's lines and the scenery's.
                const bool plateHides = (o.clip == label.clip && o.shape->kind == ShapeKind::Line) ||
                                        (!o.clip.empty() && !startsWith(topClip(o.clip), kObjectPrefix));
                const auto plate = plateHides ? std::nullopt : plateOf(drawn, i, language);
                if (outlineCrosses(drawn, k, i, box, edges, plate))
                    problem(where(s, st, language) + text(i) + " lies across an outline of " +
                            (o.clip.empty() ? "'" + s.name + "'" : "'" + clipName(o, s) + "'"));
            }
            for (auto& [j, other] : labels) {
                if (j <= i) continue;
                if (!label.clip.empty() && topClip(drawn[j].clip) == top) continue;
                if (!showTogether(label, drawn[j])) continue;
                if (textBox(label, language).overlaps(textBox(drawn[j], language))) continue;  // told as an overlap
                const float dx = std::max(box.x - (other.x + other.w), other.x - (box.x + box.w));
                const float dy = std::max(box.y - (other.y + other.h), other.y - (box.y + box.h));
                if (std::max(dx, dy) < kLabelGap)
                    problem(where(s, st, language) + text(i) + " touches " + text(j) + ": labels keep " +
                            number(kLabelGap) + " px apart");
            }
        }
    }

    // A state that draws nothing of its own hides the object: nothing placed
    // inside may show either.
    void checkHidden(const Symbol& s, const State& st, const std::vector<Drawn>& drawn) {
        if (std::any_of(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.clip.empty(); })) return;
        for (const Drawn& d : drawn)
            if (drawsSomething(d)) {
                problem("art: symbol '" + s.name + "', state '" + st.name +
                        "': draws nothing of its own, yet its child '" + topClip(d.clip) + "' shows");
                return;
            }
    }

    // Every state of the symbol with every state of each child that has more
    // than one, since the code sets those apart (the item slot in the selected
    // button).
    void checkContrast(const Symbol& s, const State& st) {
        std::vector<std::pair<FrameOverrides, std::string>> combos{{{}, st.name}};
        std::vector<Drawn> plain;
        collect(_lib, s, st.frame, 0, 0, 1, "", false, {}, plain);
        std::set<std::string> paths;
        for (const Drawn& d : plain)
            if (!d.clip.empty()) paths.insert(d.clip);
        for (const std::string& path : paths) {
            const Symbol* child = childSymbol(s, path);
            if (!child || child->labels.size() < 2) continue;
            for (const State& cs : statesOf(*child))
                combos.push_back({{{path, cs.frame}}, st.name + ", '" + path + "' " + cs.name});
        }
        for (auto& [combo, stateName] : combos) {
            std::vector<Drawn> drawn;
            collect(_lib, s, st.frame, 0, 0, 1, "", false, combo, drawn);
            const State named{stateName, st.frame};
            for (std::size_t i = 0; i < drawn.size(); ++i)
                for (int language : {1, 2}) checkContrastOf(s, named, language, drawn, i);
        }
    }

    const Symbol* childSymbol(const Symbol& s, const std::string& path) const {
        const Symbol* at = &s;
        for (const std::string& step : platform::Clip::splitPath(path)) {
            if (!at) return nullptr;
            const Symbol* next = nullptr;
            for (const ChildPlacement* p : platform::firstPlacements(*at))
                if (p->name == step) next = find(_lib, p->symbol);
            at = next;
        }
        return at;
    }

    void checkContrastOf(const Symbol& s, const State& st, int language, const std::vector<Drawn>& drawn,
                         std::size_t i) {
        const Drawn& d = drawn[i];
        Box box;
        Color color;
        std::string what;
        if (d.field) {
            if (language == 2) return;  // the code sets its text; one colour for both
            box = boundsOf(d);
            color = d.field->color;
            what = "text field '" + clipName(d, s) + "'";
        } else if (isText(d, language)) {
            box = textBox(d, language);
            color = textColor(*d.shape);
            what = "text " + quoted(d.shape->text.in(language)) + " of '" + clipName(d, s) + "'";
        } else {
            return;
        }
        // What lies under the text, along its middle, from the black of the
        // screen up; the point where it stands out least.
        std::vector<Placed> below;
        for (std::size_t j = 0; j < i; ++j)
            if (drawn[j].shape && drawn[j].shape->kind != ShapeKind::Text)
                below.push_back({drawn[j].shape, drawn[j].x, drawn[j].y, drawn[j].alpha, drawn[j].scale});
        const float cy = box.y + box.h / 2;
        Color under{0, 0, 0, 255};
        double least = 1e9;
        for (float f : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
            const Color here = colorAt(below, box.x + box.w * f, cy, {0, 0, 0, 255});
            const double r = contrastRatio(over(color, d.alpha, here), here);
            if (r < least) {
                least = r;
                under = here;
            }
        }
        const Color shown = over(color, d.alpha, under);
        const double ratio = contrastRatio(shown, under);
        // The same text on the same colour is told once, in the smallest symbol that shows it.
        const auto key = std::make_tuple(
            static_cast<const void*>(d.shape ? static_cast<const void*>(d.shape) : static_cast<const void*>(d.field)),
            language, hex(under));
        if (ratio + 1e-9 < kLeastContrast && _contrastTold.insert(key).second) {
            std::ostringstream r;
            r.precision(2);
            r << std::fixed << ratio;
            problem(where(s, st, language) + what + " is " + hex(shown) + " on " + hex(under) + ", contrast " +
                    r.str() + ":1, needs 4.5:1");
        }
    }

    const ArtLibrary& _lib;
    const MeasureText& _measure;
    std::set<std::string> _reported;
    std::set<std::tuple<const void*, int, std::string>> _contrastTold;
};

double luminance(Color c) {
    auto channel = [](unsigned char v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

}  // namespace

std::vector<State> statesOf(const Symbol& s) {
    std::vector<State> states;
    bool firstLabelled = false;
    for (auto& [label, frame] : s.labels) firstLabelled |= frame == 1;
    if (!firstLabelled) states.push_back({"frame 1", 0});
    std::vector<std::pair<int, std::string>> byFrame;
    for (auto& [label, frame] : s.labels) byFrame.emplace_back(frame, label);
    std::sort(byFrame.begin(), byFrame.end());
    for (auto& [frame, label] : byFrame) states.push_back({label, frame - 1});
    // A frame the timeline stops on is one the code can show, labelled or not.
    for (int stop : s.stops)
        if (stop > 1 && std::none_of(byFrame.begin(), byFrame.end(), [&](const auto& l) { return l.first == stop; }))
            states.push_back({"frame " + std::to_string(stop), stop - 1});
    return states;
}

std::vector<State> restingStatesOf(const Symbol& s) {
    std::vector<State> states = statesOf(s);
    if (s.stops.empty()) return states;
    std::vector<State> resting;
    for (const State& st : states)
        if (std::find(s.stops.begin(), s.stops.end(), st.frame + 1) != s.stops.end()) resting.push_back(st);
    return resting.empty() ? states : resting;
}

double contrastRatio(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextMetrics estimateText(const std::string& text, float size, bool, float wrapWidth) {
    const float letter = size * 0.6f, line = size * 1.17f;
    TextMetrics m;
    float lineWidth = 0, widest = 0;
    int lines = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        const float word = static_cast<float>(end - start) * letter;
        m.widestWord = std::max(m.widestWord, word);
        const float with = lineWidth > 0 ? lineWidth + letter + word : word;
        if (lineWidth > 0 && wrapWidth > 0 && with > wrapWidth) {
            ++lines;
            lineWidth = word;
        } else {
            lineWidth = with;
        }
        widest = std::max(widest, lineWidth);
        if (end < text.size() && text[end] == '\n') {
            ++lines;
            lineWidth = 0;
        }
        start = end + 1;
    }
    m.drawn = {widest, static_cast<float>(lines) * line};
    return m;
}

ReadabilityReport checkReadability(const ArtLibrary& lib, const MeasureText& measure,
                                   const std::set<std::string>& skipFiles,
                                   const std::map<std::string, std::string>& arrowDestinations) {
    leftOut = &skipFiles;
    Checker checker(lib, measure);
    checker._skipped = [&](const Symbol& s) { return skipFiles.count(s.file) != 0; };
    // Shorter names first: a part (Room_X_itemY) is named before the view that holds it.
    std::vector<const Symbol*> order;
    for (auto& [name, s] : lib.symbols())
        if (!skipFiles.count(s.file)) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(),
                     [](const Symbol* a, const Symbol* b) { return a->name.size() > b->name.size(); });
    for (const Symbol* s : order) checker.check(*s);
    checker.checkCarried();
    checker.checkArrowNames(arrowDestinations);
    leftOut = nullptr;
    return checker._report;
}

}  // namespace artcheck
