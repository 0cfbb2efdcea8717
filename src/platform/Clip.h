#pragma once
// A display clip: a node of the display tree with a timeline of frames drawn
// from its symbol, labels, stop frames, a per-frame event and a tap event.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ArtTypes.h"
#include "platform/Signal.h"

namespace platform {

struct Point {
    float x = 0, y = 0;
};
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The box around a list of x, y pairs (at least one pair).
Rect pointsBounds(const std::vector<float>& points);

class Clip {
public:
    explicit Clip(std::string name = "", const Symbol* symbol = nullptr);
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // --- tree
    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }
    Clip* parent() const { return _parent; }
    // Adds on top of its siblings (or moves it there if already a child).
    Clip* addChild(std::unique_ptr<Clip> child);
    template <class T>
    T* add(std::unique_ptr<T> child) {
        T* raw = child.get();
        addChild(std::unique_ptr<Clip>(child.release()));
        return raw;
    }
    std::unique_ptr<Clip> removeChild(Clip* child);
    void bringToTop(Clip* child);
    // The named child; throws naming this clip, its symbol and the child when
    // absent. While the art's needs are recorded (ArtNeeds) the binding is kept
    // as a need of the symbol, and an absent child is an empty stand-in added
    // under that name.
    Clip* child(const std::string& name) const;
    Clip* findChild(const std::string& name) const;
    // A path of child names separated by '/' or '.'; nullptr when any step is absent.
    Clip* findPath(const std::string& path) const;
    // The names of a path, split at '/' and '.', empty parts left out.
    static std::vector<std::string> splitPath(const std::string& path);
    const std::vector<std::unique_ptr<Clip>>& children() const { return _children; }
    std::string path() const;                // names from the root, '/' separated
    bool contains(const Clip* other) const;  // other is this or inside it

    // --- display
    float x() const { return _x; }
    float y() const { return _y; }
    void setX(float v) {
        _movedByCode = true;
        if (v != _x) moveTo(v, _y);
    }
    void setY(float v) {
        _movedByCode = true;
        if (v != _y) moveTo(_x, v);
    }
    void setPosition(float px, float py) {
        setX(px);
        setY(py);
    }
    bool visible() const { return _visible; }
    void setVisible(bool v);
    // Of the clip and all inside it, about its origin; set by the art's placements.
    float scale() const { return _scale; }
    float alpha() const { return _alpha; }
    void setAlpha(float a);
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds of what the current frame draws, with children, in this clip's space.
    Rect bounds() const;

    // --- timeline (frames are numbered from 1)
    const Symbol* symbol() const { return _symbol; }
    int currentFrame() const { return _frame; }
    int totalFrames() const;
    // The label of the current frame or the nearest label before it; "" when none.
    std::string currentLabel() const;
    bool hasLabel(const std::string& label) const;
    // Throws when absent; while the art's needs are recorded the label is kept
    // as a need of the symbol, and an absent one is frame 1.
    int frameOfLabel(const std::string& label) const;
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play();
    void stop() { _playing = false; }
    bool isPlaying() const { return _playing; }
    // One step of the timeline, as the stage makes it at every frame.
    void stepTimeline();

    // --- events
    Signal<> signalOnEnterFrame;
    Signal<Clip*> signalOnTap;  // argument: the clip the tap landed on
    bool tapEnabled() const { return _tapEnabled; }
    void setTapEnabled(bool v) { _tapEnabled = v; }
    bool childrenTakeTaps() const { return _childrenTakeTaps; }
    void setChildrenTakeTaps(bool v) { _childrenTakeTaps = v; }
    // The hand cursor shows over clips that take taps.
    bool takesTaps() const;

    // --- text fields
    bool isTextField() const { return _symbol && _symbol->textField.has_value(); }
    const std::string& text() const { return _text; }
    void setText(std::string t);

    // --- hit testing, in global coordinates
    // The topmost clip inside this one (or this one) drawn under the point that
    // takes taps, or nullptr.
    Clip* hitTest(float gx, float gy);
    // Whether the current frame of this clip alone (no children) draws under the point.
    bool drawsAt(float gx, float gy) const;
    // Whether the parent's current frame places this clip (always true for
    // clips the code added).
    bool onTimeline() const;

    // Set by the art library for children it created from the symbol's frames.
    void markTimelineChild() { _timelineChild = true; }
    // Where its first placement puts it; unlike setX/setY this leaves later
    // keyframes free to move it.
    void placeFromTimeline(float px, float py, float scale) {
        if (px != _x || py != _y) moveTo(px, py);
        if (scale != _scale) scaleTo(scale);
    }
    // Whether any of it can show: on the stage, every clip up to the root
    // visible and not transparent, and its bounds inside the design area.
    bool showing() const;

    // What the clip draws in its own space (its frame, text and children, and
    // everything inside them) changed when this grows; its own place, alpha
    // and visibility belong to its parent's drawing. A window keeps a drawn
    // clip while this stays the same.
    std::uint64_t revision() const { return _revision; }
    // Unique for the life of the program, unlike the clip's address.
    std::uint64_t id() const { return _id; }

private:
    // Marks this clip and every clip above it as drawing something new.
    void touch();
    void moveTo(float px, float py);
    void scaleTo(float s);
    // Tells the stage that what it shows has changed, when it had.
    void changed(bool showedBefore) const;
    void enterFrame(int frame);
    bool stopsAt(int frame) const;
    void applyPlacements();

    std::string _name;
    const Symbol* _symbol;
    Clip* _parent = nullptr;
    std::vector<std::unique_ptr<Clip>> _children;
    float _x = 0, _y = 0, _scale = 1, _alpha = 1;
    bool _visible = true;
    bool _movedByCode = false;
    bool _timelineChild = false;
    int _frame = 1;
    bool _playing = false;
    bool _tapEnabled = true;
    bool _childrenTakeTaps = true;
    std::string _text;
    std::uint64_t _revision = 0;
    std::uint64_t _id;
};

}  // namespace platform
