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
    for (auto& [id, layer] : _layers)
        if (layer.image) cairo_surface_destroy(layer.image);
}

void Renderer::releaseFrame() {
    if (_texture) SDL_DestroyTexture(_texture);
    if (_frame) cairo_surface_destroy(_frame);
    _texture = nullptr;
    _frame = nullptr;
    _frameW = _frameH = 0;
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

void Renderer::drawFrame(platform::Stage& stage) {
    _box = currentLetterbox();
    _language = stage.captionLanguage();
    _painter.setup(_box.scale, _language);
    ++_frames;
    if (!ensureFrame(_box.targetW, _box.targetH)) return;

    cairo_t* cr = cairo_create(_frame);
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

    SDL_UpdateTexture(_texture, nullptr, cairo_image_surface_get_data(_frame), cairo_image_surface_get_stride(_frame));
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    dropLayers();
    _text.endFrame();
}

void Renderer::paintClip(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha, int depth) {
    if (!clip.visible()) return;
    const float own = clip.alpha();
    if (alpha * own <= 0) return;
    ox += clip.x();
    oy += clip.y();
    if (depth == kLayerDepth) {
        composeLayer(cr, clip, ox, oy, alpha * own);
        return;
    }
    if (own < 1 && drawsSeveral(clip)) {
        // A clip fading with more than one thing in it fades as one picture:
        // what overlaps inside it does not show through.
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
    for (const auto& child : clip.children())
        if (child->onTimeline()) paintClip(cr, *child, ox, oy, alpha, depth + 1);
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
        r = unite(r, {b.x + c->x(), b.y + c->y(), b.w, b.h});
    }
    return r;
}

void Renderer::composeLayer(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha) {
    Layer& layer = _layers[clip.id()];  // a new one has no scale, so it is painted
    layer.lastShown = _frames;
    if (layer.revision != clip.revision() || layer.scale != _box.scale || layer.language != _language) {
        layer.revision = clip.revision();
        layer.scale = _box.scale;
        layer.language = _language;
        layer.extent = extentOf(clip);
        layer.painted = false;
    }
    // The part of it that falls on the design area where it is now.
    const Rect area{-ox, -oy, platform::Stage::kWidth, platform::Stage::kHeight};
    const Rect shows = intersect(layer.extent, area);
    if (shows.empty()) return;
    if (!layer.painted || !contains(layer.region, shows)) {
        // Room to move by a design area each way before it is painted again.
        const Rect around{area.x - area.w, area.y - area.h, 3 * area.w, 3 * area.h};
        paintLayer(layer, clip, intersect(layer.extent, around));
    }
    if (!layer.image) return;

    double dx = ox, dy = oy;
    cairo_user_to_device(cr, &dx, &dy);
    const double x = std::round(dx) + layer.x0, y = std::round(dy) + layer.y0;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(layer.image), cairo_image_surface_get_height(layer.image));
    cairo_clip(cr);
    cairo_set_source_surface(cr, layer.image, x, y);
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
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
        (cairo_image_surface_get_width(layer.image) != w || cairo_image_surface_get_height(layer.image) != h)) {
        cairo_surface_destroy(layer.image);
        layer.image = nullptr;
    }
    if (w <= 0 || h <= 0) return;
    if (!layer.image) {
        layer.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(layer.image) != CAIRO_STATUS_SUCCESS) {
            platform::debugLine("render: cannot make an image of " + std::to_string(w) + "x" + std::to_string(h) +
                                " for " + clip.path());
            cairo_surface_destroy(layer.image);
            layer.image = nullptr;
            return;
        }
    }
    layer.x0 = x0;
    layer.y0 = y0;
    cairo_t* cr = cairo_create(layer.image);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_translate(cr, -x0, -y0);
    cairo_scale(cr, s, s);
    // Its own alpha belongs to where it is composed; inside, it is whole.
    paintContent(cr, clip, 0, 0, 1, kLayerDepth);
    cairo_destroy(cr);
    cairo_surface_flush(layer.image);
}

void Renderer::dropLayers() {
    for (auto it = _layers.begin(); it != _layers.end();) {
        if (it->second.lastShown + kKeepLayerFrames < _frames) {
            if (it->second.image) cairo_surface_destroy(it->second.image);
            it = _layers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend
