/*
 * Turns the JSON text of one art file into Symbols, or throws an ArtError at the first fault.
 * parseArtFile() has parseJson() build the document and hands each entry to symbol(), which calls
 * keyframe() for its frames, and that calls shape() and placement(). A Where goes down with them
 * and gains a step on the way, so that a message can name the place. Types are checked before
 * values are read, and an absent optional key falls back to a default. No state outlives a call.
 */
#include "platform/ArtParser.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/ArtLibrary.h"

namespace platform {

namespace {

using nlohmann::json;

// Where in the file we are, so every error can say it.
struct Where {
    // Not owned: the file name must outlive each Where, which holds because they live inside one
    // parseArtFile() call.
    const std::string* file;
    std::string symbol;
    std::string at;

    // Returns a longer copy, so siblings start from the same place. From "shape 2", inside("text")
    // gives "shape 2: text".
    Where inside(const std::string& part) const {
        Where w = *this;
        w.at = at.empty() ? part : at + ": " + part;
        return w;
    }
    // Being [[noreturn]], it lets the code after a check rely on that check, and lets align() end
    // without a return.
    [[noreturn]] void fail(const std::string& what) const {
        throw ArtError(*file, symbol, at.empty() ? what : at + ": " + what);
    }
};

std::string quote(const std::string& s) { return "'" + s + "'"; }

std::string listOf(std::initializer_list<const char*> keys) {
    std::string s;
    for (const char* k : keys) s += (s.empty() ? "" : ", ") + std::string(k);
    return s;
}

void requireObject(const json& v, const std::string& what, const Where& w) {
    if (!v.is_object()) w.fail(what + " must be an object, not " + v.type_name());
}

// An unknown key is an error because a misspelt optional key, such as "colour" for "color", would
// otherwise be ignored and the default used.
void checkKeys(const json& obj, std::initializer_list<const char*> allowed, const Where& w) {
    for (const auto& item : obj.items()) {
        const std::string& key = item.key();
        bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return key == k; });
        if (!known) w.fail("unknown key " + quote(key) + " (expected " + listOf(allowed) + ")");
    }
}

// Whole numbers pass too, so 5 and 5.0 are both read as a float.
float number(const json& v, const std::string& key, const Where& w) {
    if (!v.is_number()) w.fail(quote(key) + " must be a number, not " + v.type_name());
    return v.get<float>();
}

// A value written as 2.0 is refused: the JSON library types it as a float even though it is whole.
int integer(const json& v, const std::string& key, const Where& w) {
    if (!v.is_number_integer()) w.fail(quote(key) + " must be a whole number, not " + v.dump());
    return v.get<int>();
}

// Frames count from 1 in the art; symbol() subtracts 1 to index its vector.
int frameNumber(const json& v, const std::string& key, const Where& w) {
    int f = integer(v, key, w);
    if (f < 1) w.fail(quote(key) + " must be a frame number from 1, not " + std::to_string(f));
    return f;
}

bool boolean(const json& v, const std::string& key, const Where& w) {
    if (!v.is_boolean()) w.fail(quote(key) + " must be true or false, not " + v.dump());
    return v.get<bool>();
}

std::string string(const json& v, const std::string& key, const Where& w) {
    if (!v.is_string()) w.fail(quote(key) + " must be a string, not " + v.type_name());
    return v.get<std::string>();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color color(const json& v, const std::string& key, const Where& w) {
    std::string s = string(v, key, w);
    // Ends in w.fail(), so it throws and the lines after a call can count on good input. The
    // lambda is not marked as such, hence the return at the end of the function.
    auto bad = [&] { w.fail("bad colour " + quote(s) + " for " + quote(key) + ": use #rgb, #rrggbb or #rrggbbaa"); };
    if (s.empty() || s[0] != '#') bad();
    std::vector<int> d;
    for (std::size_t i = 1; i < s.size(); ++i) {
        int h = hexDigit(s[i]);
        if (h < 0) bad();
        d.push_back(h);
    }
    // Joins two digits, the first one worth 16 times more: #ff8000 gives 15 * 16 + 15 = 255, then
    // 8 * 16 + 0 = 128, then 0.
    auto channel = [&](std::size_t i) { return static_cast<unsigned char>(d[i] * 16 + d[i + 1]); };
    switch (d.size()) {
        case 3:
            // One digit stands for two equal ones, as d * 17 is d * 16 + d: #f80 gives 255, 136,
            // 0.
            return {static_cast<unsigned char>(d[0] * 17), static_cast<unsigned char>(d[1] * 17),
                    static_cast<unsigned char>(d[2] * 17), 255};
        case 6:
            return {channel(0), channel(2), channel(4), 255};
        case 8:
            return {channel(0), channel(2), channel(4), channel(6)};
        // Covers a lone # as well, which leaves d empty.
        default:
            bad();
    }
    return {};
}

TextAlign align(const json& v, const Where& w) {
    std::string s = string(v, "align", w);
    if (s == "left") return TextAlign::Left;
    if (s == "center") return TextAlign::Center;
    if (s == "right") return TextAlign::Right;
    w.fail("bad align " + quote(s) + ": use left, center or right");
}

// Both ends are allowed; a value outside is refused, not clamped.
float unitAlpha(const json& v, const Where& w) {
    float a = number(v, "alpha", w);
    if (a < 0 || a > 1) w.fail("'alpha' must be from 0 to 1");
    return a;
}

std::vector<float> numbers(const json& v, const std::string& key, const Where& w) {
    if (!v.is_array()) w.fail(quote(key) + " must be a list of numbers, not " + v.type_name());
    std::vector<float> out;
    for (const json& n : v) {
        if (!n.is_number()) w.fail(quote(key) + " must hold numbers only, not " + n.dump());
        out.push_back(n.get<float>());
    }
    return out;
}

// A plain string goes into any; an object fills en, es or both, and a language it omits keeps its
// default.
LocalText localText(const json& v, const Where& w) {
    LocalText t;
    if (v.is_string()) {
        t.any = v.get<std::string>();
        return t;
    }
    if (!v.is_object())
        w.fail("'text' must be a string or {\"en\": ..., \"es\": ...}, not " + std::string(v.type_name()));
    checkKeys(v, {"en", "es"}, w.inside("text"));
    if (v.empty()) w.fail("'text' gives no language");
    // Indexing a const json with an absent key is undefined in the JSON library, so contains() has
    // to come before each optional read, here and in the functions below.
    if (v.contains("en")) t.en = string(v["en"], "en", w);
    if (v.contains("es")) t.es = string(v["es"], "es", w);
    return t;
}

struct KindName {
    const char* key;
    ShapeKind kind;
};
// The key a shape holds decides its kind. A new row also needs a case in shape() and its name in
// the two messages that list the kinds.
const KindName kKinds[] = {{"rect", ShapeKind::Rect},       {"round", ShapeKind::RoundRect},
                           {"ellipse", ShapeKind::Ellipse}, {"poly", ShapeKind::Polygon},
                           {"line", ShapeKind::Line},       {"text", ShapeKind::Text}};
// Serves to word an error: shape() passes over these keys to find the one that was probably meant
// as the kind.
const std::set<std::string> kShapeProperties = {"fill", "stroke", "width", "alpha", "at",  "w",
                                                "h",    "size",   "color", "align", "bold"};

// count is 4, or 5 with the corner radius as the last number, and the length is checked before any
// index is used. form is the layout shown in the message. A width or height of 0 passes.
void box(Shape& s, const json& v, const char* key, std::size_t count, const char* form, const Where& w) {
    std::vector<float> n = numbers(v, key, w);
    if (n.size() != count) w.fail(quote(key) + " needs " + std::to_string(count) + " numbers " + form);
    s.x = n[0];
    s.y = n[1];
    s.w = n[2];
    s.h = n[3];
    if (s.w < 0 || s.h < 0) w.fail(quote(key) + " has a negative size");
    if (count == 5) s.radius = n[4];
}

// Lines use this too, though they take no 'fill': their checkKeys() has refused it by then.
void outline(Shape& s, const json& v, const Where& w) {
    if (v.contains("fill")) s.fill = color(v["fill"], "fill", w);
    if (v.contains("stroke")) s.stroke = color(v["stroke"], "stroke", w);
    if (v.contains("width")) {
        s.strokeWidth = number(v["width"], "width", w);
        if (s.strokeWidth < 0) w.fail("'width' must not be negative");
    }
}

Shape shape(const json& v, const Where& w) {
    requireObject(v, "a shape", w);
    const KindName* kind = nullptr;
    // The scan goes on after a match so that a second kind in the same shape is caught.
    for (const KindName& k : kKinds) {
        if (!v.contains(k.key)) continue;
        if (kind) w.fail(std::string("a shape has one kind, this one has '") + kind->key + "' and '" + k.key + "'");
        kind = &k;
    }
    if (!kind) {
        // With {"recta": [...], "fill": "#f00"} the message names 'recta'. If the shape holds
        // nothing but known properties, the general message below is given.
        for (auto& [key, value] : v.items()) {
            (void)value;
            if (!kShapeProperties.count(key))
                w.fail("unknown shape kind " + quote(key) + " (expected rect, round, ellipse, poly, line or text)");
        }
        w.fail("a shape needs its kind: rect, round, ellipse, poly, line or text");
    }

    Shape s;
    s.kind = kind->kind;
    const json& geometry = v[kind->key];
    // Each case first lists the keys its kind takes, so a property of another kind, such as 'fill'
    // on a line, is an error.
    switch (s.kind) {
        case ShapeKind::Rect:
            checkKeys(v, {"rect", "fill", "stroke", "width", "alpha"}, w);
            box(s, geometry, "rect", 4, "[x, y, w, h]", w);
            outline(s, v, w);
            break;
        case ShapeKind::RoundRect:
            checkKeys(v, {"round", "fill", "stroke", "width", "alpha"}, w);
            box(s, geometry, "round", 5, "[x, y, w, h, radius]", w);
            outline(s, v, w);
            break;
        case ShapeKind::Ellipse:
            checkKeys(v, {"ellipse", "fill", "stroke", "width", "alpha"}, w);
            box(s, geometry, "ellipse", 4, "[x, y, w, h] of its bounding box", w);
            outline(s, v, w);
            break;
        case ShapeKind::Polygon:
            checkKeys(v, {"poly", "fill", "stroke", "width", "alpha"}, w);
            s.points = numbers(geometry, "poly", w);
            // Six numbers make three points, the fewest that enclose an area; an odd count would
            // leave half a point.
            if (s.points.size() < 6 || s.points.size() % 2 != 0)
                w.fail("'poly' needs three or more points [x0, y0, x1, y1, x2, y2, ...]");
            outline(s, v, w);
            break;
        case ShapeKind::Line:
            checkKeys(v, {"line", "stroke", "width", "alpha"}, w);
            s.points = numbers(geometry, "line", w);
            if (s.points.size() < 4 || s.points.size() % 2 != 0)
                w.fail("'line' needs two or more points [x1, y1, x2, y2, ...]");
            outline(s, v, w);
            // A line has no fill, so without a stroke it would have no colour at all.
            if (!s.stroke) s.stroke = Color{0, 0, 0, 255};
            break;
        case ShapeKind::Text: {
            checkKeys(v, {"text", "at", "w", "h", "size", "color", "align", "bold", "alpha"}, w);
            s.text = localText(geometry, w);
            if (v.contains("at")) {
                std::vector<float> at = numbers(v["at"], "at", w);
                if (at.size() != 2) w.fail("'at' needs 2 numbers [x, y]");
                s.x = at[0];
                s.y = at[1];
            }
            if (!v.contains("w")) w.fail("a text needs its width 'w'");
            s.w = number(v["w"], "w", w);
            if (v.contains("size")) s.size = number(v["size"], "size", w);
            if (s.size <= 0) w.fail("'size' must be more than 0");
            if (v.contains("h")) {
                s.h = number(v["h"], "h", w);
            } else {
                // As high as its lines.
                auto lines = [](const std::string& t) { return 1 + std::count(t.begin(), t.end(), '\n'); };
                // The longest of the languages decides: texts of 1, 1 and 2 lines give 2, and at
                // size 20 the height is 2 * 20 * 1.25 = 50. Line breaks in the string count,
                // wrapping at 'w' does not.
                auto most = std::max({lines(s.text.any), lines(s.text.en), lines(s.text.es)});
                s.h = std::ceil(static_cast<float>(most) * s.size * 1.25f);
            }
            // The text's 'color' is stored as the fill, black when absent.
            s.fill = v.contains("color") ? color(v["color"], "color", w) : Color{0, 0, 0, 255};
            if (v.contains("align")) s.align = align(v["align"], w);
            if (v.contains("bold")) s.bold = boolean(v["bold"], "bold", w);
            break;
        }
    }
    if (v.contains("alpha")) s.alpha = unitAlpha(v["alpha"], w);
    return s;
}

ChildPlacement placement(const json& v, const Where& w) {
    requireObject(v, "a child", w);
    checkKeys(v, {"name", "symbol", "x", "y", "scale", "alpha", "visible"}, w);
    ChildPlacement p;
    if (!v.contains("name")) w.fail("a child needs its instance 'name'");
    if (!v.contains("symbol")) w.fail("a child needs the 'symbol' it shows");
    p.name = string(v["name"], "name", w);
    // Code finds children by paths such as "door/knob" or "door.knob".
    if (p.name.empty() || p.name.find_first_of("/.") != std::string::npos)
        w.fail("child name " + quote(p.name) + " must be non-empty, without '/' or '.'");
    p.symbol = string(v["symbol"], "symbol", w);
    if (v.contains("x")) p.x = number(v["x"], "x", w);
    if (v.contains("y")) p.y = number(v["y"], "y", w);
    if (v.contains("scale")) {
        p.scale = number(v["scale"], "scale", w);
        if (!(p.scale > 0)) w.fail("'scale' must be above 0");
    }
    if (v.contains("alpha")) p.alpha = unitAlpha(v["alpha"], w);
    if (v.contains("visible")) p.visible = boolean(v["visible"], "visible", w);
    return p;
}

// The caller checks that v is an object and which keys it holds, because the allowed keys differ:
// a symbol with a single frame passes its whole object here, a keyframe entry just its own.
Frame keyframe(const json& v, const Where& w) {
    Frame f;
    if (v.contains("shapes")) {
        const json& shapes = v["shapes"];
        if (!shapes.is_array()) w.fail("'shapes' must be a list, not " + std::string(shapes.type_name()));
        for (std::size_t i = 0; i < shapes.size(); ++i)
            f.shapes.push_back(shape(shapes[i], w.inside("shape " + std::to_string(i + 1))));
    }
    if (v.contains("children")) {
        const json& children = v["children"];
        if (!children.is_array()) w.fail("'children' must be a list, not " + std::string(children.type_name()));
        for (std::size_t i = 0; i < children.size(); ++i) {
            ChildPlacement p = placement(children[i], w.inside("child " + std::to_string(i + 1)));
            // A name may come once per frame; the same name in another keyframe is the same child,
            // placed anew.
            for (const ChildPlacement& q : f.children)
                if (q.name == p.name) w.fail("child " + quote(p.name) + " is placed twice");
            f.children.push_back(std::move(p));
        }
    }
    return f;
}

TextFieldSpec textField(const json& v, const Where& w) {
    requireObject(v, "'textField'", w);
    checkKeys(v, {"w", "h", "size", "color", "align", "bold", "multiline"}, w);
    TextFieldSpec t;
    if (v.contains("w")) t.w = number(v["w"], "w", w);
    if (v.contains("h")) t.h = number(v["h"], "h", w);
    if (v.contains("size")) t.size = number(v["size"], "size", w);
    if (t.size <= 0) w.fail("'size' must be more than 0");
    if (v.contains("color")) t.color = color(v["color"], "color", w);
    if (v.contains("align")) t.align = align(v["align"], w);
    if (v.contains("bold")) t.bold = boolean(v["bold"], "bold", w);
    if (v.contains("multiline")) t.multiline = boolean(v["multiline"], "multiline", w);
    return t;
}

// The keyframes are read first, then the length, then labels and stops, because the length may
// come from the keyframes and the last two are tested against it.
Symbol symbol(const std::string& name, const json& v, const Where& w) {
    requireObject(v, "a symbol", w);
    checkKeys(v, {"length", "labels", "stops", "tapTransparent", "textField", "keyframes", "shapes", "children"}, w);
    Symbol s;
    s.name = name;
    s.file = *w.file;

    // A symbol of one frame may give its shapes and children directly.
    struct Key {
        int at;
        Frame frame;
    };
    std::vector<Key> keys;
    bool direct = v.contains("shapes") || v.contains("children");
    if (direct && v.contains("keyframes"))
        w.fail("give either 'keyframes' or 'shapes'/'children' for its only frame, not both");
    // The symbol's own object is read as its keyframe at frame 1.
    if (direct) keys.push_back({1, keyframe(v, w)});
    if (v.contains("keyframes")) {
        const json& list = v["keyframes"];
        if (!list.is_array()) w.fail("'keyframes' must be a list, not " + std::string(list.type_name()));
        // Starting from 0 puts a first keyframe without 'at' on frame 1. Three entries with no
        // 'at', 'at' 5 and no 'at' land on 1, 5 and 6.
        int previous = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Until the frame is known, a message names the entry by its position in the list;
            // after that, by its frame.
            Where kw = w.inside("keyframe " + std::to_string(i + 1));
            requireObject(list[i], "a keyframe", kw);
            checkKeys(list[i], {"at", "shapes", "children"}, kw);
            int at = list[i].contains("at") ? frameNumber(list[i]["at"], "at", kw) : previous + 1;
            if (at == previous) kw.fail("a second keyframe at frame " + std::to_string(at));
            if (at < previous)
                kw.fail("keyframe at frame " + std::to_string(at) + " comes after the one at frame " +
                        std::to_string(previous) + ": keyframes go in frame order");
            keys.push_back({at, keyframe(list[i], w.inside("keyframe at frame " + std::to_string(at)))});
            previous = at;
        }
    }

    // Without 'length' the symbol ends on its last keyframe, or has one frame if there are no
    // keyframes, so no symbol comes out with zero frames.
    int length = keys.empty() ? 1 : keys.back().at;
    if (v.contains("length")) {
        length = frameNumber(v["length"], "length", w);
        if (!keys.empty() && keys.back().at > length)
            w.fail("keyframe at frame " + std::to_string(keys.back().at) + " is past the last frame " +
                   std::to_string(length));
    }
    // The lower bound needs no test here, as frameNumber() has refused anything below 1.
    auto inRange = [&](int frame, const std::string& what) {
        if (frame > length)
            w.fail(what + " is at frame " + std::to_string(frame) + ", past the last frame " + std::to_string(length));
    };

    // A keyframe holds until the next one; frames before the first draw nothing.
    s.frames.resize(static_cast<std::size_t>(length));
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // With keyframes at 1 and 4 and length 6, the first fills frames 1 to 3 and the second 4
        // to 6, its end being 6 + 1 = 7. Each frame gets its own copy, so a reader of one frame
        // need not look back for its keyframe.
        int end = k + 1 < keys.size() ? keys[k + 1].at : length + 1;
        for (int f = keys[k].at; f < end; ++f) s.frames[static_cast<std::size_t>(f - 1)] = keys[k].frame;
    }

    // One instance name stands for one child clip, so it shows one symbol.
    std::map<std::string, std::string> shown;
    // firstPlacements() keeps one placement per name, so a later switch to another symbol would go
    // unseen when the clip tree is built.
    for (const Key& k : keys) {
        for (const ChildPlacement& p : k.frame.children) {
            auto [it, added] = shown.emplace(p.name, p.symbol);
            if (!added && it->second != p.symbol)
                w.fail("child " + quote(p.name) + " shows " + quote(it->second) + " and, at frame " +
                       std::to_string(k.at) + ", " + quote(p.symbol));
        }
    }

    if (v.contains("labels")) {
        const json& labels = v["labels"];
        requireObject(labels, "'labels'", w);
        // Two labels may share a frame; a label given twice has been refused by parseJson().
        for (auto& [label, frame] : labels.items()) {
            if (label.empty()) w.fail("a label needs a name");
            int f = frameNumber(frame, "labels/" + label, w);
            inRange(f, "label " + quote(label));
            s.labels[label] = f;
        }
    }
    if (v.contains("stops")) {
        const json& stops = v["stops"];
        if (!stops.is_array()) w.fail("'stops' must be a list of frame numbers, not " + std::string(stops.type_name()));
        for (const json& stop : stops) {
            int f = frameNumber(stop, "stops", w);
            inRange(f, "a stop");
            s.stops.push_back(f);
        }
        // The stops end up in frame order with repeats dropped: [5, 2, 5] becomes [2, 5].
        // std::unique drops neighbours alone, so the sort has to come first.
        std::sort(s.stops.begin(), s.stops.end());
        s.stops.erase(std::unique(s.stops.begin(), s.stops.end()), s.stops.end());
    }
    if (v.contains("tapTransparent")) s.tapTransparent = boolean(v["tapTransparent"], "tapTransparent", w);
    if (v.contains("textField")) s.textField = textField(v["textField"], w.inside("textField"));
    return s;
}

// Parses the text, refusing a key given twice in one object: JSON would keep
// the last silently, and in hand-written art that is always a slip.
json parseJson(const std::string& file, const std::string& text) {
    // One set per open object, the innermost last, so equal keys in different objects do not
    // clash.
    std::vector<std::set<std::string>> seen;
    std::vector<std::string> keyAt;  // the last key at each depth
    // The JSON library gives the top object's keys depth 1, so symbol names come at depth 2 and a
    // symbol's own keys at depth 3 or more.
    auto onEvent = [&](int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                seen.emplace_back();
                break;
            case json::parse_event_t::object_end:
                seen.pop_back();
                break;
            case json::parse_event_t::key: {
                std::string key = parsed.get<std::string>();
                auto d = static_cast<std::size_t>(depth);
                // A list adds a depth too but has no keys, so a level can be skipped; resize()
                // fills it with an empty string.
                if (keyAt.size() < d + 1) keyAt.resize(d + 1);
                keyAt[d] = key;
                if (seen.back().insert(key).second) break;
                bool inSymbols = d >= 2 && keyAt[1] == "symbols";
                // A repeated symbol is itself the subject of the error; a repeat further down is
                // reported under the symbol that holds it, which keyAt[2] remembers.
                if (d == 2 && inSymbols) throw ArtError(file, key, "defined twice in this file");
                throw ArtError(file, d > 2 && inSymbols ? keyAt[2] : "", "key " + quote(key) + " given twice");
            }
            default:
                break;
        }
        // Keeps the value; false would drop it from the document.
        return true;
    };
    try {
        // The last two arguments make the parser throw on bad input and accept comments in the
        // art. An ArtError from onEvent is no parse_error, so it passes the catch below unchanged.
        return json::parse(text, onEvent, true, true);
    } catch (const json::parse_error& e) {
        std::string m = e.what();
        // The library's message starts with a tag in square brackets; the text after it is kept,
        // or the whole message if there is no tag.
        auto tag = m.find("] ");
        throw ArtError(file, "", "invalid JSON: " + (tag == std::string::npos ? m : m.substr(tag + 2)));
    }
}

}  // namespace

std::vector<Symbol> parseArtFile(const std::string& fileName, const std::string& text) {
    json doc = parseJson(fileName, text);
    Where w{&fileName, "", ""};
    requireObject(doc, "an art file", w);
    checkKeys(doc, {"symbols"}, w);
    if (!doc.contains("symbols")) w.fail("an art file holds {\"symbols\": {...}}");
    const json& symbols = doc["symbols"];
    requireObject(symbols, "'symbols'", w);
    std::vector<Symbol> out;
    // The JSON library keeps keys sorted, so symbols are read in name order and not in file order,
    // and the first fault in that order is the one thrown.
    for (auto& [name, value] : symbols.items()) {
        if (name.empty()) w.fail("a symbol needs a name");
        out.push_back(symbol(name, value, Where{&fileName, name, ""}));
    }
    return out;
}

}  // namespace platform
