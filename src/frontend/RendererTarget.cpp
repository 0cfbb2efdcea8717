/*
 * Makes the picture that frames are composed into and puts it on the screen. ensureFrame prepares
 * a streaming texture, plus a cairo image when the texture's own pixels can't be drawn in.
 * beginTarget then wraps the window surface, the locked texture or that image as a cairo surface,
 * and endTarget closes it in the matching way. Both choose by _direct and _lockable, so neither
 * may change between the two calls, and the frame size must be set before them. While a target is
 * open, _stale holds the pixels still waiting for their ground colour.
 */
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

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface) : _renderer(renderer), _surface(surface) {}

// Layers and fades hold plain cairo pointers that the maps would not free, so each image is let go
// by hand.
Renderer::~Renderer() {
    releaseFrame();
    for (auto& [id, layer] : _layers) release(layer);
    for (auto& [id, fade] : _fades)
        if (fade.image) cairo_surface_destroy(fade.image);
}

// Works from any half-made state, since ensureFrame also calls it after a failure. The zeroed size
// makes the next ensureFrame build anew, and _framePainted is cleared because a new picture has no
// earlier content to build on.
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
    // If SDL can't tell the size, both stay 0 and pictureSize answers with an empty picture.
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    const auto [pw, ph] = pictureSize(w, h, _largestSide, _largestPixels);
    return Letterbox::fit(pw, ph);
}

bool Renderer::ensureFrame(int w, int h) {
    // The same size keeps the texture and its content; any other size starts again from nothing.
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

// Gives the surface to compose in without a texture, or null when its size or pixel layout differs
// from the picture's. ensureFrame has to run first, as the size is compared with _frameW and
// _frameH.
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

// The caller gets one reference to hand back through endTarget. On null nothing stays locked, so
// endTarget must not follow.
cairo_surface_t* Renderer::beginTarget(const PixelRect& redo) {
    if (_direct) {
        // Drawing that SDL has queued must land before the pixels are written directly, or it
        // could run later and cover them.
        SDL_RenderFlush(_renderer);
        if (SDL_MUSTLOCK(_direct) && SDL_LockSurface(_direct) != 0) return nullptr;
        return cairo_image_surface_create_for_data(static_cast<unsigned char*>(_direct->pixels), CAIRO_FORMAT_ARGB32,
                                                   _frameW, _frameH, _direct->pitch);
    }
    // The extra reference is the one endTarget destroys, so _frame itself lives on.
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
    // The surface has the whole picture's coordinates although only redo is locked. With redo at
    // (10, 5) and a pitch of 4096, base lies 5 * 4096 + 10 * 4 = 20520 bytes before the locked
    // pointer, so pixel (10, 5) falls exactly on it. Drawing outside redo would touch memory that
    // isn't locked.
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
        // The surface only borrows the locked pixels, so it goes before the unlock.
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

// Fills the stale pixels inside only, or all of them when only is null, with the colours
// eachGround gives. What is filled leaves _stale, so a later call doesn't paint over what was
// drawn there since.
void Renderer::blacken(const cairo_region_t* only) {
    if (!_stale || cairo_region_is_empty(_stale)) return;
    cairo_region_t* r = cairo_region_copy(_stale);
    if (only) cairo_region_intersect(r, only);
    if (!cairo_region_is_empty(r)) {
        // The pixels are written behind cairo's back: the flush finishes its pending drawing
        // first, and mark_dirty below makes it drop what it remembers of them.
        cairo_surface_flush(_target);
        eachGround(r, [&](const cairo_rectangle_int_t& k, std::uint32_t colour) {
            for (int j = k.y; j < k.y + k.height; ++j) std::fill_n(pixelAt(_target, k.x, j), k.width, colour);
        });
        cairo_surface_mark_dirty(_target);
        cairo_region_subtract(_stale, r);
    }
    cairo_region_destroy(r);
}

// Pixels about to be fully painted need no ground, so blacken will pass them by.
void Renderer::covered(const cairo_region_t* region) {
    if (_stale) cairo_region_subtract(_stale, region);
}

void Renderer::PixelRect::add(const PixelRect& o) {
    // An empty rectangle must not count, or its corners would stretch the box: only real areas are
    // joined, as {0, 0, 2, 2} and {5, 5, 6, 6} give {0, 0, 6, 6}.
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

void Renderer::present() {
    SDL_Window* window = _direct ? SDL_RenderGetWindow(_renderer) : nullptr;
    // Only the changed rectangles are sent when the picture was composed in the window's surface.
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

// Shrinks a size to both limits, keeping its proportions, and never enlarges it. For 4000x2000
// with a side of 2000 and 500000 pixels, the side gives k = 0.5, which leaves 2000000 pixels; the
// square root of 1/4 halves k again, to 1000x500.
std::pair<int, int> Renderer::pictureSize(int w, int h, int largestSide, std::size_t largestPixels) {
    if (w <= 0 || h <= 0) return {0, 0};
    double k = std::min({1.0, static_cast<double>(largestSide) / w, static_cast<double>(largestSide) / h});
    const double pixels = static_cast<double>(w) * static_cast<double>(h) * k * k;
    if (pixels > static_cast<double>(largestPixels)) k *= std::sqrt(static_cast<double>(largestPixels) / pixels);
    if (k >= 1) return {w, h};
    // Rounding down keeps within the limits, and a very thin window still gets one pixel.
    return {std::max(1, static_cast<int>(w * k)), std::max(1, static_cast<int>(h * k))};
}

}  // namespace frontend
