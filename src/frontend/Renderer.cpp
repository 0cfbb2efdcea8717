#include "frontend/Renderer.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "frontend/PixelRows.h"
#include "platform/Debug.h"

namespace frontend {

using platform::Clip;
using platform::Rect;
using platform::ShapeKind;

namespace {

const platform::Frame* currentFrame(const Clip& clip) {
    const platform::Symbol* s = clip.symbol();
    if (!s || s->frames.empty()) return nullptr;
    int i = std::clamp(clip.currentFrame(), 1, s->totalFrames()) - 1;
    return &s->frames[static_cast<std::size_t>(i)];
}

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The image at x, y, only where the region says (frame pixels).
void paintThrough(cairo_t* cr, cairo_surface_t* image, int x, int y, const cairo_region_t* region, cairo_operator_t op,
                  double alpha) {
    const int n = cairo_region_num_rectangles(region);
    if (n == 0) return;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    for (int k = 0; k < n; ++k) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, k, &r);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_clip(cr);
    cairo_set_operator(cr, op);
    cairo_set_source_surface(cr, image, x, y);
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// cairo's 8-bit form of a paint's alpha.
std::uint32_t alphaByte(double alpha) {
    return static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 65535.0 + 0.5) >> 8;
}

template <class F>
void eachRect(const cairo_region_t* region, F f) {
    const int n = cairo_region_num_rectangles(region);
    for (int k = 0; k < n; ++k) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, k, &r);
        f(r);
    }
}

std::uint32_t* pixelAt(cairo_surface_t* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s)) +
           x;
}

// The image's pixels at x, y written into the target's under the region
// (target pixels), by rows.
template <class Row>
void rowsThrough(cairo_surface_t* target, cairo_surface_t* image, int x, int y, const cairo_region_t* region, Row row) {
    unsigned char* to = cairo_image_surface_get_data(target);
    const unsigned char* from = cairo_image_surface_get_data(image);
    const int toStride = cairo_image_surface_get_stride(target), fromStride = cairo_image_surface_get_stride(image);
    eachRect(region, [&](const cairo_rectangle_int_t& r) {
        for (int j = r.y; j < r.y + r.height; ++j)
            row(reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(j) * toStride) + r.x,
                reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(j - y) * fromStride) +
                    (r.x - x),
                r.width);
    });
}

// The clip of cr in device pixels, when it is whole pixels and cr draws
// straight onto an image.
cairo_region_t* pixelClip(cairo_t* cr) {
    cairo_surface_t* t = cairo_get_group_target(cr);
    if (t != cairo_get_target(cr) || cairo_surface_get_type(t) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(t) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    cairo_region_t* region = nullptr;
    if (list->status == CAIRO_STATUS_SUCCESS) {
        region = cairo_region_create();
        for (int k = 0; k < list->num_rectangles && region; ++k) {
            const cairo_rectangle_t& r = list->rectangles[k];
            const cairo_rectangle_int_t i{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                          static_cast<int>(r.height)};
            if (i.x != r.x || i.y != r.y || i.width != r.width || i.height != r.height) {
                cairo_region_destroy(region);
                region = nullptr;
            } else {
                cairo_region_union_rectangle(region, &i);
            }
        }
    }
    cairo_rectangle_list_destroy(list);
    return region;
}

bool overlaps(const Rect& a, const Rect& b) { return !intersect(a, b).empty(); }

// A few separate rectangles of damage: one that overlaps another joins it;
// past kMost they become one.
constexpr std::size_t kMostDamage = 8;
void addDamage(std::vector<Rect>& list, Rect r) {
    if (r.empty()) return;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (overlaps(*it, r)) {
                r = unite(r, *it);
                list.erase(it);
                joined = true;
                break;
            }
    }
    list.push_back(r);
    if (list.size() > kMostDamage) {
        Rect all;
        for (const Rect& k : list) all = unite(all, k);
        list = {all};
    }
}

// Whether the clip draws more than one shape, text or child.
bool drawsSeveral(const Clip& clip) {
    std::size_t n = clip.isTextField() ? 1 : 0;
    if (const platform::Frame* f = currentFrame(clip)) n += f->shapes.size();
    for (const auto& child : clip.children()) {
        if (n > 1) break;
        if (child->visible() && child->alpha() > 0 && child->onTimeline()) ++n;
    }
    return n > 1;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface) : _renderer(renderer), _surface(surface) {}

Renderer::~Renderer() {
    releaseFrame();
    for (auto& [id, layer] : _layers) release(layer);
    for (auto& [id, fade] : _fades)
        if (fade.image) cairo_surface_destroy(fade.image);
}

void Renderer::releaseFrame() {
    if (_texture) SDL_DestroyTexture(_texture);
    if (_frame) cairo_surface_destroy(_frame);
    _texture = nullptr;
    _lockable = false;
    _direct = nullptr;
    _frame = nullptr;
    _frameW = _frameH = 0;
    _framePainted = false;
}

void Renderer::texturesLost() {
    // The texture went with the device; destroying it again is harmless to SDL.
    _texture = nullptr;
    releaseFrame();
}

Letterbox Renderer::currentLetterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    const auto [pw, ph] = pictureSize(w, h, _largestSide, _largestPixels);
    return Letterbox::fit(pw, ph);
}

bool Renderer::ensureFrame(int w, int h) {
    if (_texture && (_frame || _lockable) && w == _frameW && h == _frameH) return true;
    releaseFrame();
    if (w <= 0 || h <= 0) return false;
    // These renderers keep a streaming texture's pixels between locks, so the
    // picture is composed in them: no image of its own and no copy.
    SDL_RendererInfo info{};
    const std::string name = SDL_GetRendererInfo(_renderer, &info) == 0 && info.name ? info.name : "";
    _lockable = name == "software" || name == "opengl" || name == "opengles2";
    // cairo's ARGB32 is SDL's ARGB8888 in memory; the picture is opaque, so
    // its premultiplied colours are the plain ones.
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!_lockable) _frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if ((!_lockable && cairo_surface_status(_frame) != CAIRO_STATUS_SUCCESS) || !_texture) {
        platform::debugLine(std::string("render: cannot make a frame of ") + std::to_string(w) + "x" +
                            std::to_string(h) + ": " + SDL_GetError());
        releaseFrame();
        return false;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    _frameW = w;
    _frameH = h;
    return true;
}

SDL_Surface* Renderer::directTarget() const {
    SDL_Surface* s = _surface;
    if (!s) {
        SDL_RendererInfo info{};
        SDL_Window* window = SDL_RenderGetWindow(_renderer);
        if (window && SDL_GetRendererInfo(_renderer, &info) == 0 && info.name && std::string(info.name) == "software")
            s = SDL_GetWindowSurface(window);
    }
    // Only what has cairo's layout in memory, the picture's size.
    if (!s || s->w != _frameW || s->h != _frameH || s->format->BytesPerPixel != 4 || s->format->Rmask != 0xff0000u ||
        s->format->Gmask != 0xff00u || s->format->Bmask != 0xffu || s->pitch % 4 != 0)
        return nullptr;
    return s;
}

cairo_surface_t* Renderer::beginTarget(const PixelRect& redo) {
    if (_direct) {
        SDL_RenderFlush(_renderer);
        if (SDL_MUSTLOCK(_direct) && SDL_LockSurface(_direct) != 0) return nullptr;
        return cairo_image_surface_create_for_data(static_cast<unsigned char*>(_direct->pixels), CAIRO_FORMAT_ARGB32,
                                                   _frameW, _frameH, _direct->pitch);
    }
    if (!_lockable) return cairo_surface_reference(_frame);
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect r{redo.x0, redo.y0, redo.x1 - redo.x0, redo.y1 - redo.y0};
    if (SDL_LockTexture(_texture, &r, &pixels, &pitch) != 0) {
        platform::debugLine(std::string("render: cannot lock the frame: ") + SDL_GetError());
        return nullptr;
    }
    // The lock points at the rectangle in the texture's whole buffer.
    auto* base = static_cast<unsigned char*>(pixels) - static_cast<std::ptrdiff_t>(redo.y0) * pitch - redo.x0 * 4;
    return cairo_image_surface_create_for_data(base, CAIRO_FORMAT_ARGB32, _frameW, _frameH, pitch);
}

void Renderer::endTarget(cairo_surface_t* target, const PixelRect& redo) {
    cairo_surface_flush(target);
    if (_direct) {
        cairo_surface_destroy(target);
        if (SDL_MUSTLOCK(_direct)) SDL_UnlockSurface(_direct);
        return;
    }
    if (_lockable) {
        cairo_surface_destroy(target);
        SDL_UnlockTexture(_texture);
        return;
    }
    const int stride = cairo_image_surface_get_stride(target);
    const SDL_Rect r{redo.x0, redo.y0, redo.x1 - redo.x0, redo.y1 - redo.y0};
    SDL_UpdateTexture(
        _texture, &r,
        cairo_image_surface_get_data(target) + static_cast<std::ptrdiff_t>(redo.y0) * stride + redo.x0 * 4, stride);
    cairo_surface_destroy(target);
}

void Renderer::blacken(const cairo_region_t* only) {
    if (!_stale || cairo_region_is_empty(_stale)) return;
    cairo_region_t* r = cairo_region_copy(_stale);
    if (only) cairo_region_intersect(r, only);
    if (!cairo_region_is_empty(r)) {
        cairo_surface_flush(_target);
        eachGround(r, [&](const cairo_rectangle_int_t& k, std::uint32_t colour) {
            for (int j = k.y; j < k.y + k.height; ++j) std::fill_n(pixelAt(_target, k.x, j), k.width, colour);
        });
        cairo_surface_mark_dirty(_target);
        cairo_region_subtract(_stale, r);
    }
    cairo_region_destroy(r);
}

template <class F>
void Renderer::eachGround(const cairo_region_t* region, F f) const {
    cairo_region_t* inside = cairo_region_copy(region);
    cairo_region_intersect_rectangle(inside, &_areaPx);
    cairo_region_t* outside = cairo_region_copy(region);
    cairo_region_subtract(outside, inside);
    eachRect(inside, [&](const cairo_rectangle_int_t& k) { f(k, _ground); });
    eachRect(outside, [&](const cairo_rectangle_int_t& k) { f(k, 0xff000000u); });
    cairo_region_destroy(inside);
    cairo_region_destroy(outside);
}

void Renderer::covered(const cairo_region_t* region) {
    if (_stale) cairo_region_subtract(_stale, region);
}

void Renderer::PixelRect::add(const PixelRect& o) {
    if (o.empty()) return;
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

bool Renderer::drawFrame(platform::Stage& stage) {
    _box = currentLetterbox();
    _language = stage.captionLanguage();
    _painter.setup(_box.scale, _language);
    ++_frames;
    _shown.clear();
    if (!ensureFrame(_box.targetW, _box.targetH)) return false;
    // Drawn straight into the window's pixels where the renderer shows them
    // as they are; a new surface holds nothing of the last frame.
    SDL_Surface* direct = directTarget();
    if (direct != _direct) _framePainted = false;
    _direct = direct;

    // First the layers, painted again where they changed; then the picture,
    // composed again only where something changed, when what makes it is
    // the same as at the last frame.
    _marks.clear();
    _placements.clear();
    _fadeMakeup.clear();
    _damage.clear();
    update(stage.root(), 0, 0, 1, 0, 0, 1);
    // The rectangles composed again, and the box around them.
    const cairo_rectangle_int_t whole{0, 0, _frameW, _frameH};
    cairo_region_t* again = cairo_region_create_rectangle(&whole);
    if (_framePainted && _marks == _lastMarks && _language == _lastLanguage) {
        cairo_region_t* changed = cairo_region_create();
        for (const PixelRect& d : _damage) {
            const cairo_rectangle_int_t r{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
            cairo_region_union_rectangle(changed, &r);
        }
        cairo_region_intersect(again, changed);
        cairo_region_destroy(changed);
    }
    cairo_rectangle_int_t box{};
    cairo_region_get_extents(again, &box);
    const PixelRect redo =
        cairo_region_is_empty(again) ? PixelRect{} : PixelRect{box.x, box.y, box.x + box.width, box.y + box.height};
    _lastMarks.swap(_marks);
    _lastLanguage = _language;
    _framePainted = true;

    if (!redo.empty()) _target = beginTarget(redo);
    if (!redo.empty() && !_target) _framePainted = false;
    if (_target) {
        cairo_t* cr = cairo_create(_target);
        eachRect(again, [cr](const cairo_rectangle_int_t& r) { cairo_rectangle(cr, r.x, r.y, r.width, r.height); });
        cairo_clip(cr);
        // Made black only where nothing opaque is composed over it.
        _stale = cairo_region_copy(again);
        _redo = again;
        _ground = 0xff000000u;
        // What lies outside the design area (views waiting off-stage) stays under the bars.
        Rect a = _box.area();
        _areaPx = {static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                   static_cast<int>(std::lround(a.w)), static_cast<int>(std::lround(a.h))};
        cairo_rectangle(cr, a.x, a.y, std::lround(a.w), std::lround(a.h));
        cairo_clip(cr);
        cairo_translate(cr, _box.offsetX, _box.offsetY);
        cairo_scale(cr, _box.scale, _box.scale);
        paintClip(cr, stage.root(), 0, 0, 1, 0);
        cairo_destroy(cr);
        blacken(nullptr);
        cairo_region_destroy(_stale);
        _stale = nullptr;
        endTarget(_target, redo);
        _target = nullptr;
        _redo = nullptr;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The texture shows stretched over the whole target when the picture is smaller.
    if (!redo.empty() && !_direct) SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    _shown.clear();
    if (!redo.empty())
        eachRect(again, [this](const cairo_rectangle_int_t& r) { _shown.push_back({r.x, r.y, r.width, r.height}); });
    cairo_region_destroy(again);
    dropLayers();
    _text.endFrame();
    return !_shown.empty();
}

void Renderer::present() {
    SDL_Window* window = _direct ? SDL_RenderGetWindow(_renderer) : nullptr;
    if (window && !_shown.empty()) {
        SDL_UpdateWindowSurfaceRects(window, _shown.data(), static_cast<int>(_shown.size()));
        return;
    }
    SDL_RenderPresent(_renderer);
}

std::size_t Renderer::imageBytes() const {
    auto bytes = [](cairo_surface_t* s) {
        return s ? static_cast<std::size_t>(cairo_image_surface_get_stride(s)) *
                       static_cast<std::size_t>(cairo_image_surface_get_height(s))
                 : std::size_t{0};
    };
    std::size_t n = 0;
    for (const auto& [id, layer] : _layers) n += bytes(layer.image);
    for (const auto& [id, fade] : _fades) n += bytes(fade.image);
    return n;
}

SDL_Rect Renderer::lastChange() const {
    PixelRect box;
    for (const SDL_Rect& r : _shown) box.add({r.x, r.y, r.x + r.w, r.y + r.h});
    return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

std::pair<int, int> Renderer::pictureSize(int w, int h, int largestSide, std::size_t largestPixels) {
    if (w <= 0 || h <= 0) return {0, 0};
    double k = std::min({1.0, static_cast<double>(largestSide) / w, static_cast<double>(largestSide) / h});
    const double pixels = static_cast<double>(w) * static_cast<double>(h) * k * k;
    if (pixels > static_cast<double>(largestPixels)) k *= std::sqrt(static_cast<double>(largestPixels) / pixels);
    if (k >= 1) return {w, h};
    return {std::max(1, static_cast<int>(w * k)), std::max(1, static_cast<int>(h * k))};
}

void Renderer::update(const Clip& clip, float ox, float oy, float alpha, int depth, std::uint64_t group, float rel) {
    if (!clip.visible()) return;
    const float own = clip.alpha();
    alpha *= own;
    if (alpha <= 0) return;
    ox += clip.x();
    oy += clip.y();
    if (depth == kLayerDepth) {
        updateLayer(clip, ox, oy, alpha, group, rel * own);
        return;
    }
    _marks.push_back({clip.id(), clip.currentFrame(), ox, oy, alpha, 0, 0, clip.text(), own});
    // Mirrors paintClip: a fading clip of several things is one picture.
    const bool fades = own < 1 && drawsSeveral(clip);
    const std::size_t marks = _marks.size(), placements = _placements.size();
    const std::uint64_t painted = _layersPainted;
    if (fades) {
        group = clip.id();
        rel = 1;
    } else {
        rel *= own;
    }
    for (const auto& child : clip.children())
        if (child->onTimeline()) update(*child, ox, oy, alpha, depth + 1, group, rel);
    if (!fades) return;
    // Its picture holds while the clips and layers in it stay as they were.
    std::size_t h = 1469598103934665603u;
    auto mix = [&h](std::size_t v) { h = (h ^ v) * 1099511628211u; };
    // The clip's own frame is in the picture too (a story page draws its
    // pictures on its own frames), but not its alpha, which the fade changes.
    mix(static_cast<std::size_t>(clip.currentFrame()));
    mix(std::hash<std::string>{}(clip.text()));
    for (std::size_t i = marks; i < _marks.size(); ++i) {
        const Mark& m = _marks[i];
        mix(m.id);
        mix(static_cast<std::size_t>(m.frame));
        mix(std::hash<float>{}(m.x));
        mix(std::hash<float>{}(m.y));
        mix(std::hash<float>{}(m.own));
        mix(std::hash<std::string>{}(m.text));
    }
    for (std::size_t i = placements; i < _placements.size(); ++i) {
        const Placement& p = _placements[i];
        mix(reinterpret_cast<std::uintptr_t>(p.layer));
        mix(static_cast<std::size_t>(p.x));
        mix(static_cast<std::size_t>(p.y));
    }
    _fadeMakeup[clip.id()] = _layersPainted != painted || h == 0 ? 0 : h;
}

void Renderer::scanTiles(Layer& layer, const PixelRect& px) {
    if (!layer.image) return;
    const int w = cairo_image_surface_get_width(layer.image), h = cairo_image_surface_get_height(layer.image);
    const int tx = (w + kTile - 1) / kTile, ty = (h + kTile - 1) / kTile;
    PixelRect area = px;
    bool changed = !layer.filled || !layer.opaque;
    if (tx != layer.tilesX || ty != layer.tilesY) {
        changed = true;
        layer.tilesX = tx;
        layer.tilesY = ty;
        layer.tiles.assign(static_cast<std::size_t>(tx) * static_cast<std::size_t>(ty), kEmpty);
        area = {0, 0, w, h};
    }
    const unsigned char* data = cairo_image_surface_get_data(layer.image);
    const int stride = cairo_image_surface_get_stride(layer.image);
    for (int j = std::max(area.y0, 0) / kTile; j < ty && j * kTile < area.y1; ++j)
        for (int i = std::max(area.x0, 0) / kTile; i < tx && i * kTile < area.x1; ++i) {
            bool any = false, all = true;
            for (int y = j * kTile; y < std::min(h, (j + 1) * kTile); ++y) {
                const auto* row =
                    reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
                for (int x = i * kTile; x < std::min(w, (i + 1) * kTile); ++x) {
                    const std::uint32_t a = row[x] >> 24;
                    any = any || a != 0;
                    all = all && a == 255;
                }
            }
            unsigned char& t = layer.tiles[static_cast<std::size_t>(j * tx + i)];
            const unsigned char now = all ? kOpaque : any ? kMixed : kEmpty;
            changed = changed || t != now;
            t = now;
        }
    // The regions stay as they are while no square changed its kind (a cloud over the sky).
    if (!changed) return;
    if (layer.filled) cairo_region_destroy(layer.filled);
    if (layer.opaque) cairo_region_destroy(layer.opaque);
    layer.filled = cairo_region_create();
    layer.opaque = cairo_region_create();
    // Row by row, runs of squares, so that the regions stay a few rectangles.
    for (int j = 0; j < ty; ++j)
        for (int want : {0, 1}) {
            cairo_region_t* into = want == 0 ? layer.filled : layer.opaque;
            for (int i = 0; i < tx;) {
                auto fits = [&](int k) {
                    const unsigned char t = layer.tiles[static_cast<std::size_t>(j * tx + k)];
                    return want == 0 ? t != kEmpty : t == kOpaque;
                };
                if (!fits(i)) {
                    ++i;
                    continue;
                }
                int run = i;
                while (run < tx && fits(run)) ++run;
                const cairo_rectangle_int_t r{i * kTile, j * kTile, std::min(run * kTile, w) - i * kTile,
                                              std::min(kTile, h - j * kTile)};
                cairo_region_union_rectangle(into, &r);
                i = run;
            }
        }
}

void Renderer::release(Layer& layer) {
    if (layer.image) cairo_surface_destroy(layer.image);
    if (layer.filled) cairo_region_destroy(layer.filled);
    if (layer.opaque) cairo_region_destroy(layer.opaque);
    layer.image = nullptr;
    layer.filled = layer.opaque = nullptr;
    layer.tilesX = layer.tilesY = 0;
}

void Renderer::paintClip(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha, int depth) {
    if (!clip.visible()) return;
    const float own = clip.alpha();
    if (alpha * own <= 0) return;
    ox += clip.x();
    oy += clip.y();
    if (depth == kLayerDepth) {
        composeLayer(cr, clip, alpha * own);
        return;
    }
    if (own < 1 && drawsSeveral(clip)) {
        // A clip fading with more than one thing in it fades as one picture:
        // what overlaps inside it does not show through.
        if (depth < kLayerDepth && composeFade(cr, clip, ox, oy, alpha * own, depth)) return;
        settle(cr);
        cairo_push_group(cr);
        paintContent(cr, clip, ox, oy, 1, depth);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha * own);
        return;
    }
    paintContent(cr, clip, ox, oy, alpha * own, depth);
}

bool Renderer::groundFill(const platform::Shape& shape, float ox, float oy) {
    // An opaque rectangle over the whole design area, drawn before anything
    // else is there, only sets the colour the frame is made of.
    if (shape.kind != ShapeKind::Rect || !shape.fill || shape.fill->a != 255 || shape.alpha < 1 || shape.stroke)
        return false;
    if (ox + shape.x > 0 || oy + shape.y > 0 || ox + shape.x + shape.w < platform::Stage::kWidth ||
        oy + shape.y + shape.h < platform::Stage::kHeight)
        return false;
    cairo_region_t* rest = cairo_region_create_rectangle(&_areaPx);
    if (_redo) cairo_region_intersect(rest, _redo);
    cairo_region_subtract(rest, _stale);
    const bool untouched = cairo_region_is_empty(rest);
    cairo_region_destroy(rest);
    if (!untouched) return false;
    const platform::Color& c = *shape.fill;
    _ground = 0xff000000u | static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
    return true;
}

void Renderer::settle(cairo_t* cr) {
    if (cairo_get_target(cr) == _target) blacken(nullptr);
}

void Renderer::paintContent(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha, int depth) {
    const platform::Frame* own = currentFrame(clip);
    std::size_t first = 0;
    if (own && depth < kLayerDepth && alpha >= 1 && cairo_get_target(cr) == _target)
        while (first < own->shapes.size() && groundFill(own->shapes[first], ox, oy)) ++first;
    if ((own && own->shapes.size() > first) || clip.isTextField()) settle(cr);
    // In a layer's image painted again in part, the shapes away from that part are left alone.
    Rect within{-1e30f, -1e30f, 2e30f, 2e30f};
    if (own && depth > kLayerDepth && own->shapes.size() > 1) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        within = {static_cast<float>(x0) - ox, static_cast<float>(y0) - oy, static_cast<float>(x1 - x0),
                  static_cast<float>(y1 - y0)};
    }
    if (own)
        for (std::size_t k = first; k < own->shapes.size(); ++k)
            if (depth <= kLayerDepth || !intersect(_painter.shapeExtent(own->shapes[k]), within).empty())
                _painter.paintShape(cr, own->shapes[k], ox, oy, alpha);
    if (clip.isTextField()) _painter.paintTextField(cr, clip, ox, oy, alpha);
    for (const auto& child : clip.children()) {
        if (!child->onTimeline()) continue;
        if (child->scale() == 1) {
            paintClip(cr, *child, ox, oy, alpha, depth + 1);
            continue;
        }
        // A scaled child paints at its place in a space scaled about its origin.
        cairo_save(cr);
        cairo_translate(cr, ox + child->x(), oy + child->y());
        cairo_scale(cr, child->scale(), child->scale());
        paintClip(cr, *child, -child->x(), -child->y(), alpha, depth + 1);
        cairo_restore(cr);
    }
}

Rect Renderer::extentOf(const Clip& clip) {
    Rect r;
    if (const platform::Frame* f = currentFrame(clip))
        for (const platform::Shape& s : f->shapes)
            if (s.alpha > 0) r = unite(r, _painter.shapeExtent(s));
    if (clip.isTextField()) r = unite(r, _painter.textFieldExtent(clip));
    for (const auto& c : clip.children()) {
        if (!c->visible() || c->alpha() <= 0 || !c->onTimeline()) continue;
        Rect b = extentOf(*c);
        const float k = c->scale();
        r = unite(r, {c->x() + b.x * k, c->y() + b.y * k, b.w * k, b.h * k});
    }
    return r;
}

Rect Renderer::ownExtentOf(const Clip& clip) {
    Rect r;
    if (const platform::Frame* f = currentFrame(clip))
        for (const platform::Shape& s : f->shapes)
            if (s.alpha > 0) r = unite(r, _painter.shapeExtent(s));
    if (clip.isTextField()) r = unite(r, _painter.textFieldExtent(clip));
    return r;
}

void Renderer::refresh(Layer& layer, const Clip& clip) {
    const bool sameLook = layer.scale == _box.scale && layer.language == _language;
    if (sameLook && layer.revision == clip.revision()) return;
    std::vector<Part> parts;
    parts.reserve(clip.children().size());
    std::size_t i = 0;
    for (const auto& c : clip.children()) {
        Part p{c->id(),
               c->revision(),
               c->x(),
               c->y(),
               c->alpha(),
               c->scale(),
               c->visible() && c->alpha() > 0 && c->onTimeline(),
               {}};
        if (p.shown) {
            // An unchanged child keeps its extent, wherever it moved.
            const Part* old = sameLook && i < layer.parts.size() ? &layer.parts[i] : nullptr;
            if (old && old->id == p.id && old->revision == p.revision && old->scale == p.scale && old->shown &&
                !old->extent.empty()) {
                p.extent = old->extent;
                p.extent.x += p.x - old->x;
                p.extent.y += p.y - old->y;
            } else {
                Rect b = extentOf(*c);
                if (!b.empty()) p.extent = {p.x + b.x * p.scale, p.y + b.y * p.scale, b.w * p.scale, b.h * p.scale};
            }
        }
        parts.push_back(p);
        ++i;
    }
    bool sameMake = layer.painted && sameLook && layer.frame == clip.currentFrame() && layer.text == clip.text() &&
                    parts.size() == layer.parts.size();
    std::vector<Rect> damage = layer.damage;
    for (std::size_t k = 0; sameMake && k < parts.size(); ++k) {
        if (parts[k].id != layer.parts[k].id) sameMake = false;
        if (parts[k].paintsLike(layer.parts[k])) continue;
        // Where it was and where it is: one rectangle when they overlap (a step), else two.
        addDamage(damage, layer.parts[k].extent);
        addDamage(damage, parts[k].extent);
    }
    Rect extent = ownExtentOf(clip);
    for (const Part& p : parts) extent = unite(extent, p.extent);
    layer.revision = clip.revision();
    layer.scale = _box.scale;
    layer.language = _language;
    layer.frame = clip.currentFrame();
    layer.text = clip.text();
    layer.parts = std::move(parts);
    layer.extent = extent;
    if (sameMake)
        layer.damage = std::move(damage);
    else
        layer.damage.clear();
    if (!sameMake) layer.painted = false;
}

void Renderer::updateLayer(const Clip& clip, float ox, float oy, float alpha, std::uint64_t group, float rel) {
    Layer& layer = _layers[clip.id()];  // a new one has no scale, so it is painted
    // Moving since the last drawing: across or up and down.
    const bool seen = layer.lastShown + 1 == _frames;
    const bool across = seen && layer.ox != ox, down = seen && layer.oy != oy;
    layer.ox = ox;
    layer.oy = oy;
    layer.lastShown = _frames;
    refresh(layer, clip);
    // The part of it that falls on the design area where it is now.
    const Rect area{-ox, -oy, platform::Stage::kWidth, platform::Stage::kHeight};
    const Rect shows = intersect(layer.extent, area);
    if (shows.empty()) return;
    const int dx = static_cast<int>(std::lround(_box.offsetX + ox * _box.scale));
    const int dy = static_cast<int>(std::lround(_box.offsetY + oy * _box.scale));
    std::vector<PixelRect> changed;
    // Come to rest (it showed in the last drawing too: one coming back into
    // view is about to move), an image holding much more than shows (what a
    // move was about to show) is made again of what shows.
    const bool oversized = seen && !across && !down && layer.image &&
                           static_cast<double>(layer.region.w) * layer.region.h > 1.5 * shows.w * shows.h;
    if (!layer.painted || !layer.image || oversized || !contains(layer.region, shows)) {
        // What shows; on the move (a slide), also what the move is about to
        // show: the rest of it along the way it moves, up to a design area.
        Rect want = shows;
        if (across || down) {
            const Rect along = across ? Rect{area.x - area.w, area.y, 3 * area.w, area.h}
                                      : Rect{area.x, area.y - area.h, area.w, 3 * area.h};
            const Rect wide = intersect(layer.extent, along);
            const double px = static_cast<double>(wide.w) * wide.h * _box.scale * _box.scale;
            if (px <= static_cast<double>(_largestPixels)) want = wide;
        }
        paintLayer(layer, clip, want);
        if (layer.image)
            changed.push_back(
                {0, 0, cairo_image_surface_get_width(layer.image), cairo_image_surface_get_height(layer.image)});
        layer.tilesX = layer.tilesY = 0;
        scanTiles(layer, changed.empty() ? PixelRect{} : changed.front());
    } else {
        for (const Rect& d : layer.damage) {
            const PixelRect px = repaint(layer, clip, d);
            if (px.empty()) continue;
            scanTiles(layer, px);
            changed.push_back(px);
        }
        if (!changed.empty()) ++_layersPainted;
    }
    layer.damage.clear();
    const int w = layer.image ? cairo_image_surface_get_width(layer.image) : 0;
    const int h = layer.image ? cairo_image_surface_get_height(layer.image) : 0;
    _marks.push_back(
        {clip.id(), -1, static_cast<float>(dx + layer.x0), static_cast<float>(dy + layer.y0), alpha, w, h, {}, rel});
    if (layer.image) {
        layer.placement = static_cast<int>(_placements.size());
        layer.placedFrame = _frames;
        _placements.push_back({&layer, dx + layer.x0, dy + layer.y0, group, rel >= 1});
    }
    for (const PixelRect& c : changed)
        _damage.push_back({dx + layer.x0 + c.x0, dy + layer.y0 + c.y0, dx + layer.x0 + c.x1, dy + layer.y0 + c.y1});
}

void Renderer::composeLayer(cairo_t* cr, const Clip& clip, float alpha) {
    auto it = _layers.find(clip.id());
    if (it == _layers.end() || !it->second.image || it->second.placedFrame != _frames) return;
    const Layer& layer = it->second;
    const std::size_t index = static_cast<std::size_t>(layer.placement);
    const Placement& me = _placements[index];
    if (!layer.filled) return;
    // Nothing to do outside what the frame composes now.
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_restore(cr);
    const int w = cairo_image_surface_get_width(layer.image), h = cairo_image_surface_get_height(layer.image);
    if (cx1 <= me.x || cy1 <= me.y || cx0 >= me.x + w || cy0 >= me.y + h) return;
    // Only its squares that hold something, less what opaque layers above hide.
    cairo_region_t* region = cairo_region_copy(layer.filled);
    cairo_region_translate(region, me.x, me.y);
    const cairo_rectangle_int_t within{static_cast<int>(std::floor(cx0)), static_cast<int>(std::floor(cy0)),
                                       static_cast<int>(std::ceil(cx1 - std::floor(cx0))),
                                       static_cast<int>(std::ceil(cy1 - std::floor(cy0)))};
    cairo_region_intersect_rectangle(region, &within);
    for (std::size_t k = index + 1; k < _placements.size() && !cairo_region_is_empty(region); ++k) {
        const Placement& o = _placements[k];
        if (!o.whole || (o.group != 0 && o.group != me.group) || !o.layer->opaque) continue;
        cairo_region_translate(region, -o.x, -o.y);
        cairo_region_subtract(region, o.layer->opaque);
        cairo_region_translate(region, o.x, o.y);
    }
    cairo_region_t* clipped = pixelClip(cr);
    if (clipped) cairo_region_intersect(region, clipped);
    cairo_surface_t* target = cairo_get_target(cr);
    if (alpha >= 1 && layer.opaque) {
        // Its own opaque squares are copied, not blended: the same pixels for less work.
        cairo_region_t* copied = cairo_region_copy(region);
        cairo_region_translate(copied, -me.x, -me.y);
        cairo_region_intersect(copied, layer.opaque);
        cairo_region_translate(copied, me.x, me.y);
        cairo_region_subtract(region, copied);
        if (clipped) {
            cairo_surface_flush(target);
            rowsThrough(target, layer.image, me.x, me.y, copied,
                        [](std::uint32_t* d, const std::uint32_t* s, int n) { std::copy_n(s, n, d); });
            cairo_surface_mark_dirty(target);
            if (target == _target) covered(copied);
        } else {
            settle(cr);
            paintThrough(cr, layer.image, me.x, me.y, copied, CAIRO_OPERATOR_SOURCE, 1);
        }
        cairo_region_destroy(copied);
    }
    if (clipped) {
        // Blended by rows, over black made only where it lands.
        if (target == _target) blacken(region);
        cairo_surface_flush(target);
        const std::uint32_t a = alphaByte(alpha);
        rowsThrough(target, layer.image, me.x, me.y, region,
                    [a](std::uint32_t* d, const std::uint32_t* s, int n) { blendRow(d, s, n, a); });
        cairo_surface_mark_dirty(target);
        cairo_region_destroy(clipped);
    } else {
        settle(cr);
        paintThrough(cr, layer.image, me.x, me.y, region, CAIRO_OPERATOR_OVER, alpha);
    }
    cairo_region_destroy(region);
}

void Renderer::paintLayer(Layer& layer, const Clip& clip, const Rect& region) {
    ++_layersPainted;
    layer.painted = true;
    layer.region = region;
    const float s = _box.scale;
    const int x0 = static_cast<int>(std::floor(region.x * s)), y0 = static_cast<int>(std::floor(region.y * s));
    const int w = static_cast<int>(std::ceil((region.x + region.w) * s)) - x0;
    const int h = static_cast<int>(std::ceil((region.y + region.h) * s)) - y0;
    if (layer.image &&
        (cairo_image_surface_get_width(layer.image) != w || cairo_image_surface_get_height(layer.image) != h))
        release(layer);
    if (w <= 0 || h <= 0) return;
    if (!layer.image) {
        layer.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(layer.image) != CAIRO_STATUS_SUCCESS) {
            platform::debugLine("render: cannot make an image of " + std::to_string(w) + "x" + std::to_string(h) +
                                " for " + clip.path());
            release(layer);
            return;
        }
    }
    layer.x0 = x0;
    layer.y0 = y0;
    cairo_t* cr = cairo_create(layer.image);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    paintLayerContent(cr, layer, clip, region);
    cairo_destroy(cr);
    cairo_surface_flush(layer.image);
}

Renderer::PixelRect Renderer::repaint(Layer& layer, const Clip& clip, const Rect& part) {
    if (!layer.image) return {};
    const Rect d = intersect(part, layer.region);
    if (d.empty()) return {};
    const float s = _box.scale;
    // A pixel more each way for the antialiased edges.
    PixelRect px{static_cast<int>(std::floor(d.x * s)) - layer.x0 - 1,
                 static_cast<int>(std::floor(d.y * s)) - layer.y0 - 1,
                 static_cast<int>(std::ceil((d.x + d.w) * s)) - layer.x0 + 1,
                 static_cast<int>(std::ceil((d.y + d.h) * s)) - layer.y0 + 1};
    px.x0 = std::max(px.x0, 0);
    px.y0 = std::max(px.y0, 0);
    px.x1 = std::min(px.x1, cairo_image_surface_get_width(layer.image));
    px.y1 = std::min(px.y1, cairo_image_surface_get_height(layer.image));
    if (px.empty()) return {};
    cairo_t* cr = cairo_create(layer.image);
    cairo_rectangle(cr, px.x0, px.y0, px.x1 - px.x0, px.y1 - px.y0);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    const Rect only{(px.x0 + layer.x0) / s, (px.y0 + layer.y0) / s, (px.x1 - px.x0) / s, (px.y1 - px.y0) / s};
    paintLayerContent(cr, layer, clip, only);
    cairo_destroy(cr);
    cairo_surface_flush(layer.image);
    return px;
}

void Renderer::paintLayerContent(cairo_t* cr, const Layer& layer, const Clip& clip, const Rect& only) {
    cairo_translate(cr, -layer.x0, -layer.y0);
    cairo_scale(cr, _box.scale, _box.scale);
    // Its own alpha belongs to where it is composed; inside, it is whole.
    // Its own shapes away from the part painted are left alone too.
    if (const platform::Frame* f = currentFrame(clip))
        for (const platform::Shape& s : f->shapes)
            if (s.alpha > 0 && !intersect(_painter.shapeExtent(s), only).empty()) _painter.paintShape(cr, s, 0, 0, 1);
    if (clip.isTextField()) _painter.paintTextField(cr, clip, 0, 0, 1);
    std::size_t i = 0;
    for (const auto& child : clip.children()) {
        const Part* p = i < layer.parts.size() ? &layer.parts[i] : nullptr;
        ++i;
        // Children away from the part painted are left alone.
        if (p && p->id == child->id() && (p->extent.empty() || intersect(p->extent, only).empty())) continue;
        if (child->onTimeline()) paintClip(cr, *child, 0, 0, 1, kLayerDepth + 1);
    }
}

bool Renderer::composeFade(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha, int depth) {
    Fade& f = _fades[clip.id()];
    f.lastShown = _frames;
    const bool sized = f.image && cairo_image_surface_get_width(f.image) == _frameW &&
                       cairo_image_surface_get_height(f.image) == _frameH;
    auto made = _fadeMakeup.find(clip.id());
    const std::size_t makeup = made == _fadeMakeup.end() ? 0 : made->second;
    if (!sized || makeup == 0 || f.makeup != makeup || f.ox != ox || f.oy != oy || f.scale != _box.scale ||
        f.language != _language) {
        if (!sized) {
            if (f.image) cairo_surface_destroy(f.image);
            f.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _frameW, _frameH);
            if (cairo_surface_status(f.image) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(f.image);
                f.image = nullptr;
                _fades.erase(clip.id());
                return false;
            }
        }
        ++_layersPainted;
        cairo_t* g = cairo_create(f.image);
        cairo_set_operator(g, CAIRO_OPERATOR_CLEAR);
        cairo_paint(g);
        cairo_set_operator(g, CAIRO_OPERATOR_OVER);
        Rect a = _box.area();
        cairo_rectangle(g, a.x, a.y, std::lround(a.w), std::lround(a.h));
        cairo_clip(g);
        cairo_translate(g, _box.offsetX, _box.offsetY);
        cairo_scale(g, _box.scale, _box.scale);
        paintContent(g, clip, ox, oy, 1, depth);
        cairo_destroy(g);
        cairo_surface_flush(f.image);
        f.makeup = makeup;
        f.ox = ox;
        f.oy = oy;
        f.scale = _box.scale;
        f.language = _language;
    }
    cairo_region_t* clipped = pixelClip(cr);
    if (!clipped) {
        settle(cr);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, f.image, 0, 0);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        return true;
    }
    // Where the frame is still to be made black, the picture times its alpha
    // is all there is: one pass that writes and reads nothing under it.
    cairo_surface_t* target = cairo_get_target(cr);
    const std::uint32_t a = alphaByte(alpha);
    cairo_region_t* blank = cairo_region_create();
    if (target == _target && _stale) {
        cairo_region_union(blank, _stale);
        cairo_region_intersect(blank, clipped);
        cairo_region_subtract(clipped, blank);
    }
    cairo_surface_flush(target);
    eachGround(blank, [&](const cairo_rectangle_int_t& k, std::uint32_t ground) {
        for (int j = k.y; j < k.y + k.height; ++j)
            fadeRow(pixelAt(target, k.x, j), pixelAt(f.image, k.x, j), k.width, a, ground);
    });
    rowsThrough(target, f.image, 0, 0, clipped,
                [a](std::uint32_t* d, const std::uint32_t* s, int n) { blendRow(d, s, n, a); });
    cairo_surface_mark_dirty(target);
    covered(blank);
    cairo_region_destroy(blank);
    cairo_region_destroy(clipped);
    return true;
}

void Renderer::dropLayers() {
    // A fading page's picture not shown in this frame is let go at once; a
    // layer's image not shown (a view slid away, ready to slide back) after
    // kKeepLayerFrames drawings, and the layer when it is gone from the tree.
    for (auto it = _fades.begin(); it != _fades.end();) {
        if (it->second.lastShown != _frames) {
            if (it->second.image) cairo_surface_destroy(it->second.image);
            it = _fades.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Layer*> unshown;
    for (auto it = _layers.begin(); it != _layers.end();) {
        Layer& layer = it->second;
        if (layer.image && layer.placedFrame + kKeepLayerFrames < _frames) {
            release(layer);
            layer.painted = false;
        }
        if (layer.lastShown + kKeepLayerFrames < _frames) {
            release(layer);
            it = _layers.erase(it);
        } else {
            if (layer.image && layer.placedFrame != _frames) unshown.push_back(&layer);
            ++it;
        }
    }
    // Of those not shown, the last shown are kept, up to a picture's worth
    // (a still screen draws no frames to count): the rest are let go now.
    std::sort(unshown.begin(), unshown.end(),
              [](const Layer* a, const Layer* b) { return a->placedFrame > b->placedFrame; });
    std::size_t kept = 0;
    const std::size_t budget = static_cast<std::size_t>(_frameW) * static_cast<std::size_t>(_frameH) * 4;
    for (Layer* layer : unshown) {
        kept += static_cast<std::size_t>(cairo_image_surface_get_stride(layer->image)) *
                static_cast<std::size_t>(cairo_image_surface_get_height(layer->image));
        if (kept <= budget) continue;
        release(*layer);
        layer->painted = false;
    }
}

}  // namespace frontend
