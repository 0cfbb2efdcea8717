#include "frontend/Renderer.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "frontend/RenderRegions.h"
#include "platform/Debug.h"

namespace frontend {

using namespace render;
using platform::Clip;
using platform::Rect;
using platform::ShapeKind;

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
