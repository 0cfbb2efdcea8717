#pragma once
// The artwork as the program holds it: symbols made of frames, each frame a
// list of shapes and named child placements. Loaded from assets/art.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Color {
    unsigned char r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

// A text that may differ per language: "en" and "es"; `any` when it does not.
struct LocalText {
    std::string any;
    std::string en;
    std::string es;
    const std::string& in(int languageIndex) const {
        if (languageIndex == 2 && !es.empty()) return es;
        if (!en.empty()) return en;
        return any;
    }
};

enum class ShapeKind { Rect, RoundRect, Ellipse, Polygon, Line, Text };
enum class TextAlign { Left, Center, Right };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    // Rect/RoundRect/Text: x, y, w, h. Ellipse: bounding box x, y, w, h.
    float x = 0, y = 0, w = 0, h = 0;
    float radius = 0;           // RoundRect corner radius
    std::vector<float> points;  // Polygon (x0,y0,x1,y1,...) and Line (x1,y1,x2,y2,...)
    std::optional<Color> fill;
    std::optional<Color> stroke;
    float strokeWidth = 1;
    float alpha = 1;
    // Text
    LocalText text;
    float size = 16;
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

struct ChildPlacement {
    std::string name;    // instance name the code finds it by
    std::string symbol;  // symbol it shows
    float x = 0, y = 0;
    float scale = 1;  // of the child about its origin
    float alpha = 1;
    bool visible = true;
};

struct Frame {
    std::vector<Shape> shapes;
    std::vector<ChildPlacement> children;  // drawn above the shapes, last on top
};

// A text field: a symbol whose text the code sets at run time.
struct TextFieldSpec {
    float w = 100, h = 20;
    float size = 16;
    Color color{0, 0, 0, 255};
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool multiline = false;
};

struct Symbol {
    std::string name;
    std::string file;                   // art file it came from, for errors
    std::vector<Frame> frames;          // frames[0] is frame 1
    std::map<std::string, int> labels;  // label -> frame (1-based)
    std::vector<int> stops;             // frames at which a playing timeline stops
    std::optional<TextFieldSpec> textField;
    bool tapTransparent = false;  // takes no taps itself, nor anything inside

    int totalFrames() const { return static_cast<int>(frames.size()); }
};

}  // namespace platform
