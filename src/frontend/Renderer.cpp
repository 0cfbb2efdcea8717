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

Renderer::~Renderer() { releaseFrame(); }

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
    _painter.setup(_box.scale, stage.captionLanguage());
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
    paintClip(cr, stage.root(), 0, 0, 1);
    cairo_destroy(cr);
    cairo_surface_flush(_frame);

    SDL_UpdateTexture(_texture, nullptr, cairo_image_surface_get_data(_frame), cairo_image_surface_get_stride(_frame));
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    _text.endFrame();
}

void Renderer::paintClip(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha) {
    if (!clip.visible()) return;
    const float own = clip.alpha();
    if (alpha * own <= 0) return;
    ox += clip.x();
    oy += clip.y();
    if (own < 1 && drawsSeveral(clip)) {
        // A clip fading with more than one thing in it fades as one picture:
        // what overlaps inside it does not show through.
        cairo_push_group(cr);
        paintContent(cr, clip, ox, oy, 1);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha * own);
        return;
    }
    paintContent(cr, clip, ox, oy, alpha * own);
}

void Renderer::paintContent(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha) {
    if (const platform::Frame* f = currentFrame(clip))
        for (const platform::Shape& s : f->shapes) _painter.paintShape(cr, s, ox, oy, alpha);
    if (clip.isTextField()) _painter.paintTextField(cr, clip, ox, oy, alpha);
    for (const auto& child : clip.children())
        if (child->onTimeline()) paintClip(cr, *child, ox, oy, alpha);
}

}  // namespace frontend
