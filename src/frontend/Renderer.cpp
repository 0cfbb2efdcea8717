#include "frontend/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace frontend {

using platform::Clip;
using platform::Color;
using platform::Point;
using platform::Rect;
using platform::Shape;
using platform::ShapeKind;

namespace {

// The colour with the alpha of everything above it folded in.
Color faded(Color c, float alpha) {
    c.a = static_cast<unsigned char>(std::lround(std::clamp(c.a * alpha, 0.0f, 255.0f)));
    return c;
}

SDL_Color sdl(Color c) { return {c.r, c.g, c.b, c.a}; }

const platform::Frame* currentFrame(const Clip& clip) {
    const platform::Symbol* s = clip.symbol();
    if (!s || s->frames.empty()) return nullptr;
    int i = std::clamp(clip.currentFrame(), 1, s->totalFrames()) - 1;
    return &s->frames[static_cast<std::size_t>(i)];
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : _renderer(renderer), _text(renderer) {}

Renderer::~Renderer() = default;

Letterbox Renderer::currentLetterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return Letterbox::fit(w, h);
}

void Renderer::drawFrame(platform::Stage& stage) {
    _box = currentLetterbox();
    _language = stage.captionLanguage();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);

    // What lies outside the design area (views waiting off-stage) stays under the bars.
    Rect a = _box.area();
    SDL_Rect clip{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(std::lround(a.w)),
                  static_cast<int>(std::lround(a.h))};
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    drawClip(stage.root(), 0, 0, 1, 1);
    SDL_RenderSetClipRect(_renderer, nullptr);
    _text.endFrame();
}

void Renderer::drawClip(const Clip& clip, float ox, float oy, float k, float alpha) {
    if (!clip.visible()) return;
    alpha *= clip.alpha();
    if (alpha <= 0) return;
    ox += clip.x() * k;
    oy += clip.y() * k;
    k *= clip.scale();
    if (const platform::Frame* f = currentFrame(clip))
        for (const Shape& s : f->shapes) drawShape(s, ox, oy, k, alpha);
    if (clip.isTextField()) drawTextField(clip, ox, oy, k, alpha);
    for (const auto& child : clip.children())
        if (child->onTimeline()) drawClip(*child, ox, oy, k, alpha);
}

void Renderer::drawShape(const Shape& s, float ox, float oy, float k, float alpha) {
    alpha *= s.alpha;
    if (alpha <= 0) return;
    const float x = ox + s.x * k, y = oy + s.y * k, w = s.w * k, h = s.h * k, width = s.strokeWidth * k;
    switch (s.kind) {
        case ShapeKind::Rect: {
            Point p0 = toTarget(x, y), p1 = toTarget(x + w, y + h);
            if (s.fill) fillRect({p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, faded(*s.fill, alpha));
            if (s.stroke) strokeOutline({p0, {p1.x, p0.y}, p1, {p0.x, p1.y}}, true, width, faded(*s.stroke, alpha));
            break;
        }
        case ShapeKind::RoundRect: {
            Point p0 = toTarget(x, y);
            float r = s.radius * k * _box.scale;
            auto outline =
                roundRectOutline(p0.x, p0.y, w * _box.scale, h * _box.scale, r, std::max(2, curveSegments(r) / 4));
            if (s.fill) fillFan(outline, faded(*s.fill, alpha));
            if (s.stroke) strokeOutline(outline, true, width, faded(*s.stroke, alpha));
            break;
        }
        case ShapeKind::Ellipse: {
            Point c = toTarget(x + w / 2, y + h / 2);
            float rx = w / 2 * _box.scale, ry = h / 2 * _box.scale;
            auto outline = ellipseOutline(c.x, c.y, rx, ry, curveSegments(std::max(rx, ry)));
            if (s.fill) fillFan(outline, faded(*s.fill, alpha));
            if (s.stroke) strokeOutline(outline, true, width, faded(*s.stroke, alpha));
            break;
        }
        case ShapeKind::Polygon:
        case ShapeKind::Line: {
            std::vector<Point> pts;
            pts.reserve(s.points.size() / 2);
            for (std::size_t i = 0; i + 1 < s.points.size(); i += 2)
                pts.push_back(toTarget(ox + s.points[i] * k, oy + s.points[i + 1] * k));
            if (s.kind == ShapeKind::Polygon) {
                if (s.fill) fillTriangles(pts, triangulate(pts), faded(*s.fill, alpha));
                if (s.stroke) strokeOutline(pts, true, width, faded(*s.stroke, alpha));
            } else if (auto c = s.stroke ? s.stroke : s.fill) {
                strokeOutline(pts, false, width, faded(*c, alpha));
            }
            break;
        }
        case ShapeKind::Text: {
            Color c = s.fill ? *s.fill : s.stroke ? *s.stroke : Color{0, 0, 0, 255};
            drawText(s.text.in(_language), {x, y, w, h}, s.size * k, c, s.align, s.bold, s.w > 0, false, alpha);
            break;
        }
    }
}

void Renderer::drawTextField(const Clip& clip, float ox, float oy, float k, float alpha) {
    const platform::TextFieldSpec& f = *clip.symbol()->textField;
    drawText(clip.text(), {ox, oy, f.w * k, f.h * k}, f.size * k, f.color, f.align, f.bold, f.multiline, true, alpha);
}

void Renderer::drawText(const std::string& text, const Rect& box, float size, Color color, platform::TextAlign align,
                        bool bold, bool wrap, bool crop, float alpha) {
    if (text.empty()) return;
    Color c = faded(color, alpha);
    if (c.a == 0) return;
    const int px = std::max(1, static_cast<int>(std::lround(size * _box.scale)));
    const int wrapPx = wrap ? std::max(1, static_cast<int>(std::lround(box.w * _box.scale))) : 0;
    const TextImage* img = _text.get(text, px, bold, wrapPx, align);
    if (!img) return;

    Point tl = toTarget(box.x, box.y);
    const float boxW = box.w * _box.scale, boxH = box.h * _box.scale;
    float left = tl.x;
    if (align == platform::TextAlign::Center) left += (boxW - img->w) / 2;
    if (align == platform::TextAlign::Right) left += boxW - img->w;
    SDL_Rect dst{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(tl.y)), img->w, img->h};
    SDL_Rect src{0, 0, img->w, img->h};
    if (crop && box.w > 0 && box.h > 0) {
        SDL_Rect limit{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)),
                       static_cast<int>(std::lround(boxW)), static_cast<int>(std::lround(boxH))};
        SDL_Rect shown;
        if (!SDL_IntersectRect(&dst, &limit, &shown)) return;
        src = {shown.x - dst.x, shown.y - dst.y, shown.w, shown.h};
        dst = shown;
    }
    SDL_SetTextureColorMod(img->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(img->texture, c.a);
    SDL_RenderCopy(_renderer, img->texture, &src, &dst);
}

void Renderer::fillRect(const Rect& r, Color c) {
    if (c.a == 0) return;
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect f{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(_renderer, &f);
}

void Renderer::fillFan(const std::vector<Point>& outline, Color c) {
    if (outline.size() < 3) return;
    std::vector<int> indices;
    indices.reserve((outline.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    fillTriangles(outline, indices, c);
}

void Renderer::fillTriangles(const std::vector<Point>& pts, const std::vector<int>& indices, Color c) {
    if (c.a == 0 || indices.empty()) return;
    _vertices.clear();
    const SDL_Color col = sdl(c);
    for (Point p : pts) _vertices.push_back(SDL_Vertex{{p.x, p.y}, col, {0, 0}});
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer::strokeOutline(const std::vector<Point>& pts, bool closed, float widthDesign, Color c) {
    if (c.a == 0) return;
    // Hairlines stay one pixel wide however small the window.
    Mesh m = strokePath(pts, closed, std::max(1.0f, widthDesign * _box.scale));
    fillTriangles(m.points, m.indices, c);
}

}  // namespace frontend
