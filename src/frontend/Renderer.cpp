#include "frontend/Renderer.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"

namespace frontend {

using platform::Clip;
using platform::Rect;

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

Renderer::Renderer(SDL_Renderer* renderer) : _renderer(renderer) {}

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
    return Letterbox::fit(w, h);
}

bool Renderer::ensureFrame(int w, int h) {
    if (_frame && _texture && w == _frameW && h == _frameH) return true;
    releaseFrame();
    if (w <= 0 || h <= 0) return false;
    _frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // cairo's ARGB32 is SDL's ARGB8888 in memory; the picture is opaque, so
    // its premultiplied colours are the plain ones.
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (cairo_surface_status(_frame) != CAIRO_STATUS_SUCCESS || !_texture) {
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

void Renderer::drawFrame(platform::Stage& stage) {
    _box = currentLetterbox();
    _language = stage.captionLanguage();
    _painter.setup(_box.scale, _language);
    ++_frames;
    if (!ensureFrame(_box.targetW, _box.targetH)) return;

    // First the layers, painted again where they changed; then the picture,
    // composed again only where something changed, when what makes it is
    // the same as at the last frame.
    _marks.clear();
    _placements.clear();
    _fadeMakeup.clear();
    _damage = {};
    update(stage.root(), 0, 0, 1, 0, 0, 1);
    PixelRect redo{0, 0, _frameW, _frameH};
    if (_framePainted && _marks == _lastMarks && _language == _lastLanguage) {
        redo = _damage;
        redo.x0 = std::max(redo.x0, 0);
        redo.y0 = std::max(redo.y0, 0);
        redo.x1 = std::min(redo.x1, _frameW);
        redo.y1 = std::min(redo.y1, _frameH);
    }
    _lastMarks.swap(_marks);
    _lastLanguage = _language;
    _framePainted = true;

    if (!redo.empty()) {
        cairo_t* cr = cairo_create(_frame);
        cairo_rectangle(cr, redo.x0, redo.y0, redo.x1 - redo.x0, redo.y1 - redo.y0);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // What lies outside the design area (views waiting off-stage) stays under the bars.
        Rect a = _box.area();
        cairo_rectangle(cr, a.x, a.y, std::lround(a.w), std::lround(a.h));
        cairo_clip(cr);
        cairo_translate(cr, _box.offsetX, _box.offsetY);
        cairo_scale(cr, _box.scale, _box.scale);
        paintClip(cr, stage.root(), 0, 0, 1, 0);
        cairo_destroy(cr);
        cairo_surface_flush(_frame);
        const int stride = cairo_image_surface_get_stride(_frame);
        const SDL_Rect r{redo.x0, redo.y0, redo.x1 - redo.x0, redo.y1 - redo.y0};
        SDL_UpdateTexture(_texture, &r, cairo_image_surface_get_data(_frame) + redo.y0 * stride + redo.x0 * 4, stride);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    dropLayers();
    _text.endFrame();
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
    if (tx != layer.tilesX || ty != layer.tilesY) {
        layer.tilesX = tx;
        layer.tilesY = ty;
        layer.tiles.assign(static_cast<std::size_t>(tx * ty), kEmpty);
        area = {0, 0, w, h};
    }
    const unsigned char* data = cairo_image_surface_get_data(layer.image);
    const int stride = cairo_image_surface_get_stride(layer.image);
    for (int j = std::max(area.y0, 0) / kTile; j < ty && j * kTile < area.y1; ++j)
        for (int i = std::max(area.x0, 0) / kTile; i < tx && i * kTile < area.x1; ++i) {
            bool any = false, all = true;
            for (int y = j * kTile; y < std::min(h, (j + 1) * kTile); ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
                for (int x = i * kTile; x < std::min(w, (i + 1) * kTile); ++x) {
                    const std::uint32_t a = row[x] >> 24;
                    any = any || a != 0;
                    all = all && a == 255;
                }
            }
            layer.tiles[static_cast<std::size_t>(j * tx + i)] = all ? kOpaque : any ? kMixed : kEmpty;
        }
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
        cairo_push_group(cr);
        paintContent(cr, clip, ox, oy, 1, depth);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha * own);
        return;
    }
    paintContent(cr, clip, ox, oy, alpha * own, depth);
}

void Renderer::paintContent(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha, int depth) {
    if (const platform::Frame* f = currentFrame(clip))
        for (const platform::Shape& s : f->shapes) _painter.paintShape(cr, s, ox, oy, alpha);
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
    Rect damage = layer.damage;
    for (std::size_t k = 0; sameMake && k < parts.size(); ++k) {
        if (parts[k].id != layer.parts[k].id) sameMake = false;
        if (!parts[k].paintsLike(layer.parts[k])) damage = unite(unite(damage, layer.parts[k].extent), parts[k].extent);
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
    layer.damage = sameMake ? damage : Rect{};
    if (!sameMake) layer.painted = false;
}

void Renderer::updateLayer(const Clip& clip, float ox, float oy, float alpha, std::uint64_t group, float rel) {
    Layer& layer = _layers[clip.id()];  // a new one has no scale, so it is painted
    layer.lastShown = _frames;
    refresh(layer, clip);
    // The part of it that falls on the design area where it is now.
    const Rect area{-ox, -oy, platform::Stage::kWidth, platform::Stage::kHeight};
    const Rect shows = intersect(layer.extent, area);
    if (shows.empty()) return;
    const int dx = static_cast<int>(std::lround(_box.offsetX + ox * _box.scale));
    const int dy = static_cast<int>(std::lround(_box.offsetY + oy * _box.scale));
    PixelRect changed;
    if (!layer.painted || !contains(layer.region, shows)) {
        // Room to move by a design area each way before it is painted again.
        const Rect around{area.x - area.w, area.y - area.h, 3 * area.w, 3 * area.h};
        paintLayer(layer, clip, intersect(layer.extent, around));
        if (layer.image)
            changed = {0, 0, cairo_image_surface_get_width(layer.image), cairo_image_surface_get_height(layer.image)};
        layer.tilesX = layer.tilesY = 0;
        scanTiles(layer, changed);
    } else if (!layer.damage.empty()) {
        changed = repaint(layer, clip, layer.damage);
        scanTiles(layer, changed);
    }
    layer.damage = {};
    const int w = layer.image ? cairo_image_surface_get_width(layer.image) : 0;
    const int h = layer.image ? cairo_image_surface_get_height(layer.image) : 0;
    _marks.push_back(
        {clip.id(), -1, static_cast<float>(dx + layer.x0), static_cast<float>(dy + layer.y0), alpha, w, h, {}, rel});
    if (layer.image) {
        layer.placement = static_cast<int>(_placements.size());
        layer.placedFrame = _frames;
        _placements.push_back({&layer, dx + layer.x0, dy + layer.y0, group, rel >= 1});
    }
    if (!changed.empty())
        _damage.add({dx + layer.x0 + changed.x0, dy + layer.y0 + changed.y0, dx + layer.x0 + changed.x1,
                     dy + layer.y0 + changed.y1});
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
    if (alpha >= 1 && layer.opaque) {
        // Its own opaque squares are copied, not blended: the same pixels for less work.
        cairo_region_t* copied = cairo_region_copy(region);
        cairo_region_translate(copied, -me.x, -me.y);
        cairo_region_intersect(copied, layer.opaque);
        cairo_region_translate(copied, me.x, me.y);
        cairo_region_subtract(region, copied);
        paintThrough(cr, layer.image, me.x, me.y, copied, CAIRO_OPERATOR_SOURCE, 1);
        cairo_region_destroy(copied);
    }
    paintThrough(cr, layer.image, me.x, me.y, region, CAIRO_OPERATOR_OVER, alpha);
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
    ++_layersPainted;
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
    if (const platform::Frame* f = currentFrame(clip))
        for (const platform::Shape& s : f->shapes) _painter.paintShape(cr, s, 0, 0, 1);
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
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, f.image, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return true;
}

void Renderer::dropLayers() {
    for (auto it = _fades.begin(); it != _fades.end();) {
        if (it->second.lastShown + kKeepLayerFrames < _frames) {
            if (it->second.image) cairo_surface_destroy(it->second.image);
            it = _fades.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _layers.begin(); it != _layers.end();) {
        if (it->second.lastShown + kKeepLayerFrames < _frames) {
            release(it->second);
            it = _layers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend
