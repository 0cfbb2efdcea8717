/*
 * Runs a tree of display clips: where each one sits, which frame it shows, what it draws and which
 * clip a tap lands on. A change that can affect the screen reads showing() first, alters the
 * state, stamps revisions up the tree through touch(), then lets changed() tell the stage.
 * Timeline moves all end in enterFrame(), which also places the children of the new frame. Bounds
 * and hit tests read the current frame's shapes and then the children. A parent owns its children,
 * while the pointer back to the parent is a plain one that addChild() and removeChild() keep in
 * step.
 */
#include "platform/Clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ArtNeeds.h"
#include "platform/Stage.h"

namespace platform {

Rect pointsBounds(const std::vector<float>& points) {
    float x0 = points[0], y0 = points[1], x1 = x0, y1 = y0;
    // Stops at the last whole pair, so an odd trailing value is ignored.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        x0 = std::min(x0, points[i]);
        x1 = std::max(x1, points[i]);
        y0 = std::min(y0, points[i + 1]);
        y1 = std::max(y1, points[i + 1]);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// The frame number is clamped, not rejected: frame 9 of a four-frame symbol gives frames[3]. Null
// means there is no symbol or it has no frames.
const Frame* frameOf(const Symbol* s, int frame) {
    if (!s || s->frames.empty()) return nullptr;
    int i = std::clamp(frame, 1, s->totalFrames()) - 1;
    return &s->frames[static_cast<std::size_t>(i)];
}

std::string describe(const Clip& c) {
    std::string d = "clip '" + c.path() + "'";
    if (c.symbol()) d += " (symbol '" + c.symbol()->name + "')";
    return d;
}

// Even-odd test: each edge crossed to the right of the point flips the answer. Starting j at the
// last point includes the closing edge. The caller must pass at least one pair, or n - 1 wraps
// around.
bool inPolygon(const std::vector<float>& pts, float px, float py) {
    bool in = false;
    std::size_t n = pts.size() / 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
        // The first half is true only when the edge's ends lie on different sides of py, so a
        // horizontal edge never reaches the division, and a corner shared by two edges is not
        // counted twice.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

float segDistance(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // t is the nearest place along the segment, held to its ends. From (0,0) to (10,0) with the
    // point (13,4), t is 1.3, cut to 1, and the distance is 5. A segment of no length is measured
    // as its first point.
    float t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    float cx = ax + t * dx - px, cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

bool shapeContains(const Shape& s, float px, float py) {
    switch (s.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect:
        case ShapeKind::Text:
            return Rect{s.x, s.y, s.w, s.h}.contains(px, py);
        case ShapeKind::Ellipse: {
            if (s.w <= 0 || s.h <= 0) return false;
            float rx = s.w / 2, ry = s.h / 2;
            float nx = (px - s.x - rx) / rx, ny = (py - s.y - ry) / ry;
            return nx * nx + ny * ny <= 1.0f;
        }
        case ShapeKind::Polygon:
            return s.points.size() >= 6 && inPolygon(s.points, px, py);
        case ShapeKind::Line: {
            // Thin lines stay easy to hit: stroke 1 gives 1.5, raised to 2, while stroke 6 gives
            // 4.
            float tol = std::max(2.0f, s.strokeWidth / 2 + 1);
            for (std::size_t i = 0; i + 3 < s.points.size(); i += 2)
                if (segDistance(px, py, s.points[i], s.points[i + 1], s.points[i + 2], s.points[i + 3]) <= tol)
                    return true;
            return false;
        }
    }
    return false;
}

Rect shapeBounds(const Shape& s) {
    if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) {
        if (s.points.size() < 2) return {};
        const Rect r = pointsBounds(s.points);
        // The padding also keeps a level line from having an empty box, which unite() would drop:
        // (0,5) to (10,5) with stroke 4 becomes x -2, y 3, w 14, h 4.
        float pad = s.kind == ShapeKind::Line ? s.strokeWidth / 2 : 0;
        return {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
    }
    return {s.x, s.y, s.w, s.h};
}

// An empty box adds nothing, so a union can start from Rect{} without pulling in the origin.
Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

namespace {
std::uint64_t gStamp = 0;  // revisions and ids alike
}  // namespace

// The id is drawn from the same counter as the revisions, and a clip of a tap-transparent symbol
// starts with taps disabled.
Clip::Clip(std::string name, const Symbol* symbol)
    : _name(std::move(name)), _symbol(symbol), _tapEnabled(!(symbol && symbol->tapTransparent)), _id(++gStamp) {}

// The whole chain gets one stamp, since a parent's drawing includes its children's.
void Clip::touch() {
    const std::uint64_t stamp = ++gStamp;
    for (Clip* c = this; c; c = c->_parent) c->_revision = stamp;
}

bool Clip::showing() const {
    if (!Stage::exists()) return false;
    const Clip* top = this;
    for (const Clip* c = this; c; c = c->_parent) {
        if (!c->_visible || c->_alpha <= 0 || !c->onTimeline()) return false;
        top = c;
    }
    // A clip in a detached tree ends at some other top, so it never counts as showing.
    if (top != &Stage::current().root()) return false;
    Rect b = bounds();
    if (b.empty()) return false;
    // Clips are scaled and moved but not rotated, so two opposite corners are enough. A box that
    // only touches the edge of the design area is outside it.
    const Point o = localToGlobal({b.x, b.y}), end = localToGlobal({b.x + b.w, b.y + b.h});
    return o.x < Stage::kWidth && o.y < Stage::kHeight && end.x > 0 && end.y > 0;
}

void Clip::changed(bool showedBefore) const {
    // Looping animations on views off screen or pages put away cost nothing.
    if (showedBefore || showing()) Stage::current().noteChange();
}

// The state before the move is needed too: a clip that leaves the screen no longer shows
// afterwards, yet the stage must redraw. Only the parent is stamped, as the clip's own drawing is
// the same.
void Clip::moveTo(float px, float py) {
    const bool before = showing();
    _x = px;
    _y = py;
    if (_parent) _parent->touch();
    changed(before);
}

void Clip::setVisible(bool v) {
    if (v == _visible) return;
    const bool before = showing();
    _visible = v;
    if (_parent) _parent->touch();
    changed(before);
}

void Clip::scaleTo(float s) {
    const bool before = showing();
    _scale = s;
    if (_parent) _parent->touch();
    changed(before);
}

void Clip::setAlpha(float a) {
    if (a == _alpha) return;
    const bool before = showing();
    _alpha = a;
    if (_parent) _parent->touch();
    changed(before);
}

void Clip::setText(std::string t) {
    if (t == _text) return;
    const bool before = showing();
    _text = std::move(t);
    touch();
    changed(before);
}

// Runs before the children are destroyed; each of them then reports itself to the stage in the
// same way.
Clip::~Clip() {
    if (Stage::exists()) Stage::current().forgetClip(this);
}

Clip* Clip::addChild(std::unique_ptr<Clip> child) {
    Clip* raw = child.get();
    if (!raw) return nullptr;
    if (raw->_parent) {
        auto owned = raw->_parent->removeChild(raw);
        // `child` already holds this same pointer, so this second owner must let go without
        // deleting it.
        owned.release();  // ownership moves to `child` below
    }
    raw->_parent = this;
    _children.push_back(std::move(child));
    touch();
    raw->changed(false);
    return raw;
}

// Hands ownership to the caller, so dropping the result destroys the clip. Null when the clip is
// not a direct child.
std::unique_ptr<Clip> Clip::removeChild(Clip* child) {
    for (auto it = _children.begin(); it != _children.end(); ++it) {
        if (it->get() == child) {
            // Must be read while the parent link stands; once detached, the clip can't tell
            // whether it was on screen.
            const bool before = child->showing();
            std::unique_ptr<Clip> owned = std::move(*it);
            _children.erase(it);
            owned->_parent = nullptr;
            touch();
            if (before) Stage::current().noteChange();
            return owned;
        }
    }
    return nullptr;
}

void Clip::bringToTop(Clip* child) {
    if (!_children.empty() && _children.back().get() == child) return;
    for (auto it = _children.begin(); it != _children.end(); ++it) {
        if (it->get() == child) {
            touch();
            child->changed(false);
            std::unique_ptr<Clip> owned = std::move(*it);
            _children.erase(it);
            _children.push_back(std::move(owned));
            return;
        }
    }
}

Clip* Clip::findChild(const std::string& n) const {
    for (auto& c : _children)
        if (c->_name == n) return c.get();
    return nullptr;
}

Clip* Clip::child(const std::string& n) const {
    Clip* c = findChild(n);
    ArtNeeds& needs = ArtNeeds::instance();
    if (needs.recording()) {
        // A child the code added itself asks nothing of the art.
        if (_symbol && (!c || c->_timelineChild)) needs.require({_symbol->name, {n}, {}, 0});
        if (!c) return const_cast<Clip*>(this)->addChild(std::make_unique<Clip>(n));
    }
    if (!c) throw std::runtime_error(describe(*this) + " has no child '" + n + "'");
    return c;
}

// "a/b..c" gives a, b, c.
std::vector<std::string> Clip::splitPath(const std::string& p) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = p.find_first_of("/.", start);
        std::string part = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) parts.push_back(std::move(part));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

Clip* Clip::findPath(const std::string& p) const {
    const Clip* cur = this;
    for (const std::string& part : splitPath(p)) {
        cur = cur->findChild(part);
        if (!cur) return nullptr;
    }
    return const_cast<Clip*>(cur);
}

// The root's own name is left out: a button in a menu under the root is "menu/button". A clip
// without a parent gives its name, or "root" if unnamed.
std::string Clip::path() const {
    if (!_parent) return _name.empty() ? std::string("root") : _name;
    std::string up = _parent->_parent ? _parent->path() + "/" : std::string();
    return up + _name;
}

bool Clip::contains(const Clip* other) const {
    for (const Clip* c = other; c; c = c->_parent)
        if (c == this) return true;
    return false;
}

// Works from the inside out, scaling before adding the position: 3 in a clip at x 10 with scale 2
// is 16, and 116 if its parent sits at 100 with scale 1.
Point Clip::localToGlobal(Point p) const {
    for (const Clip* c = this; c; c = c->_parent) {
        p.x = c->_x + p.x * c->_scale;
        p.y = c->_y + p.y * c->_scale;
    }
    return p;
}

// Undoes localToGlobal() from the outermost clip inwards, hence the parent first.
Point Clip::globalToLocal(Point p) const {
    if (_parent) p = _parent->globalToLocal(p);
    return {(p.x - _x) / _scale, (p.y - _y) / _scale};
}

Rect Clip::bounds() const {
    Rect r;
    if (const Frame* f = frameOf(_symbol, _frame))
        for (const Shape& s : f->shapes) r = unite(r, shapeBounds(s));
    // A field's box counts only while it holds text.
    if (isTextField() && !_text.empty()) r = unite(r, {0, 0, _symbol->textField->w, _symbol->textField->h});
    for (auto& c : _children) {
        if (!c->_visible || !c->onTimeline()) continue;
        Rect b = c->bounds();
        // Brings the child's box into this clip's space: x 1, w 5 in a child at 10 with scale 2
        // becomes x 12, w 10.
        b = {c->_x + b.x * c->_scale, c->_y + b.y * c->_scale, b.w * c->_scale, b.h * c->_scale};
        r = unite(r, b);
    }
    return r;
}

// Never below 1, which keeps the clamp in enterFrame() valid for a clip without frames.
int Clip::totalFrames() const { return _symbol && !_symbol->frames.empty() ? _symbol->totalFrames() : 1; }

std::string Clip::currentLabel() const {
    if (!_symbol) return "";
    std::string best;
    int bestFrame = 0;
    for (auto& [label, frame] : _symbol->labels) {
        // With labels at 1, 10 and 20, frame 12 gives the one at 10. If two labels share a frame,
        // the first in name order wins.
        if (frame <= _frame && frame > bestFrame) {
            best = label;
            bestFrame = frame;
        }
    }
    return best;
}

bool Clip::hasLabel(const std::string& label) const { return _symbol && _symbol->labels.count(label) != 0; }

int Clip::frameOfLabel(const std::string& label) const {
    ArtNeeds& needs = ArtNeeds::instance();
    if (needs.recording() && _symbol) needs.require({_symbol->name, {}, {label}, 0});
    if (_symbol) {
        auto it = _symbol->labels.find(label);
        if (it != _symbol->labels.end()) return it->second;
    }
    if (needs.recording()) return 1;
    throw std::runtime_error(describe(*this) + " has no label '" + label + "'");
}

// Entering the frame already shown does nothing, so children are not placed again.
void Clip::enterFrame(int frame) {
    int f = std::clamp(frame, 1, totalFrames());
    if (f == _frame) return;
    const bool before = showing();
    _frame = f;
    applyPlacements();
    touch();
    changed(before);
}

void Clip::applyPlacements() {
    const Frame* f = frameOf(_symbol, _frame);
    if (!f) return;
    for (const ChildPlacement& p : f->children) {
        Clip* c = findChild(p.name);
        // Children the code added keep their place even if they share a placement's name.
        if (!c || !c->_timelineChild) continue;
        // The code moves clips but never scales them: a keyframe's scale always holds.
        if (c->_movedByCode)
            c->placeFromTimeline(c->_x, c->_y, p.scale);
        else
            c->placeFromTimeline(p.x, p.y, p.scale);
    }
}

bool Clip::stopsAt(int frame) const {
    return _symbol && std::find(_symbol->stops.begin(), _symbol->stops.end(), frame) != _symbol->stops.end();
}

void Clip::gotoAndStop(int frame) {
    _playing = false;
    enterFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) { gotoAndStop(frameOfLabel(label)); }

void Clip::gotoAndPlay(int frame) {
    enterFrame(frame);
    // Landing on a stop frame leaves the clip stopped; play() has no such check and so can leave
    // one.
    _playing = !stopsAt(_frame) && totalFrames() > 1;
}

void Clip::gotoAndPlay(const std::string& label) { gotoAndPlay(frameOfLabel(label)); }

void Clip::play() { _playing = totalFrames() > 1; }

void Clip::stepTimeline() {
    if (!_playing) return;
    // After the last frame comes frame 1.
    int next = _frame + 1 > totalFrames() ? 1 : _frame + 1;
    enterFrame(next);
    // Checked after entering, so the stop frame itself is shown.
    if (stopsAt(_frame)) _playing = false;
}

// The nearest handler going up decides: a disabled clip on the way to it ends the search, one
// above it is not looked at.
bool Clip::takesTaps() const {
    for (const Clip* c = this; c; c = c->_parent) {
        if (!c->_tapEnabled) return false;
        if (!c->signalOnTap.empty()) return true;
    }
    return false;
}

// A child missing from the current frame stays in the tree and merely stops counting. The match is
// by name, so renaming a timeline child cuts it off from its placements.
bool Clip::onTimeline() const {
    if (!_timelineChild || !_parent) return true;
    const Frame* f = frameOf(_parent->_symbol, _parent->_frame);
    if (!f) return false;
    return std::any_of(f->children.begin(), f->children.end(),
                       [this](const ChildPlacement& p) { return p.name == _name; });
}

bool Clip::drawsAt(float gx, float gy) const {
    Point p = globalToLocal({gx, gy});
    if (const Frame* f = frameOf(_symbol, _frame))
        for (const Shape& s : f->shapes)
            if (shapeContains(s, p.x, p.y)) return true;
    if (isTextField() && !_text.empty())
        return Rect{0, 0, _symbol->textField->w, _symbol->textField->h}.contains(p.x, p.y);
    return false;
}

Clip* Clip::hitTest(float gx, float gy) {
    // A disabled clip takes its whole subtree out, and the tap can reach what lies beneath.
    if (!_visible || !_tapEnabled || !onTimeline()) return nullptr;
    // Children are drawn in list order, so the search runs backwards to meet the topmost first,
    // and before this clip's own shapes. When children take no taps, a hit on one counts as a hit
    // on this clip.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        if (Clip* hit = (*it)->hitTest(gx, gy)) return _childrenTakeTaps ? hit : this;
    }
    return drawsAt(gx, gy) ? this : nullptr;
}

}  // namespace platform
