/*
 * Turns the stage's clip tree into one finished picture per call of drawFrame. update() runs first
 * and leaves this frame's marks, layer placements, fade hashes and damage in members; the paint
 * walk that follows reads them, so composeLayer and composeFade give right results only inside the
 * same drawFrame. The walk alternates between paintClip, which decides how a clip is composed, and
 * paintContent, which draws it and recurses into its children. Shapes are drawn in design units
 * through cairo's matrix, while kept images and regions work in whole frame pixels. _target,
 * _stale, _redo and _ground carry the frame's state between these methods.
 */
#include "frontend/Renderer.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "frontend/PixelRows.h"
#include "frontend/RenderRegions.h"

namespace frontend {

using namespace render;
using platform::Clip;
using platform::Rect;
using platform::ShapeKind;

bool Renderer::drawFrame(platform::Stage& stage) {
    _box = currentLetterbox();
    _language = stage.captionLanguage();
    _painter.setup(_box.scale, _language);
    // Counted before update() and composing, because composeLayer takes a layer only if its
    // placedFrame equals this number.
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
    // The walk starts at full alpha, in no fading group (0). It has to finish before any painting,
    // since hiding layers under opaque ones needs the placements of the layers above them too.
    update(stage.root(), 0, 0, 1, 0, 0, 1);
    // The rectangles composed again, and the box around them.
    const cairo_rectangle_int_t whole{0, 0, _frameW, _frameH};
    cairo_region_t* again = cairo_region_create_rectangle(&whole);
    // Any difference here leaves the region at the whole frame. Otherwise it shrinks to the union
    // of the damage, so an unchanged stage gives an empty region, nothing is painted and the call
    // returns false.
    if (_framePainted && _marks == _lastMarks && _language == _lastLanguage) {
        cairo_region_t* changed = cairo_region_create();
        for (const PixelRect& d : _damage) {
            const cairo_rectangle_int_t r{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
            cairo_region_union_rectangle(changed, &r);
        }
        // Intersecting with the whole frame also cuts off damage that reaches past the picture's
        // edges.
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
    // Without a target nothing was composed, though the marks are already stored as the last ones;
    // clearing the flag makes the next frame compose everything.
    if (!redo.empty() && !_target) _framePainted = false;
    if (_target) {
        cairo_t* cr = cairo_create(_target);
        // Added before the translation and scale below, so these rectangles are in frame pixels.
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
        // From here on cairo takes design units: with an offset of 100 and a scale of 2, x = 10
        // lands on pixel 120.
        cairo_translate(cr, _box.offsetX, _box.offsetY);
        cairo_scale(cr, _box.scale, _box.scale);
        paintClip(cr, stage.root(), 0, 0, 1, 0);
        cairo_destroy(cr);
        // Whatever nothing was drawn over, such as the bars, still holds old pixels and gets its
        // ground now, before the target is handed on.
        blacken(nullptr);
        cairo_region_destroy(_stale);
        _stale = nullptr;
        endTarget(_target, redo);
        _target = nullptr;
        // _redo only borrows the region destroyed further down, so it must not outlive this block.
        _redo = nullptr;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The texture shows stretched over the whole target when the picture is smaller.
    if (!redo.empty() && !_direct) SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    _shown.clear();
    if (!redo.empty())
        eachRect(again, [this](const cairo_rectangle_int_t& r) { _shown.push_back({r.x, r.y, r.width, r.height}); });
    cairo_region_destroy(again);
    // Comes after composing because _placements points at entries of _layers.
    dropLayers();
    _text.endFrame();
    return !_shown.empty();
}

void Renderer::paintClip(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha, int depth) {
    if (!clip.visible()) return;
    const float own = clip.alpha();
    if (alpha * own <= 0) return;
    ox += clip.x();
    oy += clip.y();
    // The walk ends here for a layer: its children are already in its image. Greater depths are
    // reached only while painting a layer's content.
    if (depth == kLayerDepth) {
        composeLayer(cr, clip, alpha * own);
        return;
    }
    // With a single thing inside, multiplying its alpha gives the same result without a group.
    // With two overlapping opaque shapes at 0.5, painting them one by one would let a quarter of
    // the ground through the overlap instead of half.
    if (own < 1 && drawsSeveral(clip)) {
        // A clip fading with more than one thing in it fades as one picture:
        // what overlaps inside it does not show through.
        if (depth < kLayerDepth && composeFade(cr, clip, ox, oy, alpha * own, depth)) return;
        // The group is blended over the frame afterwards, so the ground has to be in place under
        // it.
        settle(cr);
        cairo_push_group(cr);
        // Painted at alpha 1 because the whole alpha is applied once, when the group is painted
        // back.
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
    // The rectangle may overhang but not fall short: one starting at -10 passes if it is at least
    // 10 wider than the stage.
    if (ox + shape.x > 0 || oy + shape.y > 0 || ox + shape.x + shape.w < platform::Stage::kWidth ||
        oy + shape.y + shape.h < platform::Stage::kHeight)
        return false;
    // What remains is the part of the design area composed this frame that already has pixels
    // written. If there is any, a change of ground would come too late for it, and the shape is
    // painted normally.
    cairo_region_t* rest = cairo_region_create_rectangle(&_areaPx);
    if (_redo) cairo_region_intersect(rest, _redo);
    cairo_region_subtract(rest, _stale);
    const bool untouched = cairo_region_is_empty(rest);
    cairo_region_destroy(rest);
    if (!untouched) return false;
    const platform::Color& c = *shape.fill;
    // Packed as opaque ARGB: r 0x12, g 0x34, b 0x56 gives 0xff123456. A second such fill simply
    // replaces the first, as an opaque rectangle painted over it would.
    _ground = 0xff000000u | static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
    return true;
}

void Renderer::settle(cairo_t* cr) {
    // Contexts drawing into a layer's or a fade's image leave the frame's pending black alone.
    if (cairo_get_target(cr) == _target) blacken(nullptr);
}

void Renderer::paintContent(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha, int depth) {
    const platform::Frame* own = currentFrame(clip);
    std::size_t first = 0;
    // Only the leading shapes can become ground; the first one refused ends the search, since
    // later ones must be painted over it in order.
    if (own && depth < kLayerDepth && alpha >= 1 && cairo_get_target(cr) == _target)
        while (first < own->shapes.size() && groundFill(own->shapes[first], ox, oy)) ++first;
    // A clip with only children does not force the black here, so opaque layers below it can still
    // make it needless.
    if ((own && own->shapes.size() > first) || clip.isTextField()) settle(cr);
    // In a layer's image painted again in part, the shapes away from that part are left alone.
    Rect within{-1e30f, -1e30f, 2e30f, 2e30f};
    if (own && depth > kLayerDepth && own->shapes.size() > 1) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        // cairo gives the clip's extents with the origin included; taking ox, oy off brings them
        // to the space shapeExtent uses. A left edge of 50 with ox 40 becomes 10.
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
        // paintClip adds the child's position again, so it is passed negated and the origin
        // becomes 0. With ox 100, child x 20 and scale 2, a shape at 5 lands at 120 + 10 = 130.
        paintClip(cr, *child, -child->x(), -child->y(), alpha, depth + 1);
        cairo_restore(cr);
    }
}

void Renderer::composeLayer(cairo_t* cr, const Clip& clip, float alpha) {
    auto it = _layers.find(clip.id());
    // The placement index is meaningful only in the frame that set it, as _placements is rebuilt
    // each time.
    if (it == _layers.end() || !it->second.image || it->second.placedFrame != _frames) return;
    const Layer& layer = it->second;
    const std::size_t index = static_cast<std::size_t>(layer.placement);
    const Placement& me = _placements[index];
    if (!layer.filled) return;
    // Nothing to do outside what the frame composes now.
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_save(cr);
    // The extents are wanted in frame pixels, to compare with the placement; the restore brings
    // the design matrix back.
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_restore(cr);
    const int w = cairo_image_surface_get_width(layer.image), h = cairo_image_surface_get_height(layer.image);
    if (cx1 <= me.x || cy1 <= me.y || cx0 >= me.x + w || cy0 >= me.y + h) return;
    // Only its squares that hold something, less what opaque layers above hide.
    cairo_region_t* region = cairo_region_copy(layer.filled);
    cairo_region_translate(region, me.x, me.y);
    // Rounded outwards to whole pixels: from 10.4 to 20.2 gives x 10 and width 11, covering 10 to
    // 21.
    const cairo_rectangle_int_t within{static_cast<int>(std::floor(cx0)), static_cast<int>(std::floor(cy0)),
                                       static_cast<int>(std::ceil(cx1 - std::floor(cx0))),
                                       static_cast<int>(std::ceil(cy1 - std::floor(cy0)))};
    cairo_region_intersect_rectangle(region, &within);
    // Later placements are composed on top. One in no group hides anything below it, but one
    // inside a fading group hides only layers of that group, since the fade lets the rest show
    // through.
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
        // Copied squares leave the region so that the blend below does not touch them a second
        // time.
        cairo_region_subtract(region, copied);
        if (clipped) {
            // Pixels are written behind cairo's back, so its pending drawing is flushed first and
            // the surface marked dirty afterwards.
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

bool Renderer::composeFade(cairo_t* cr, const Clip& clip, float ox, float oy, float alpha, int depth) {
    Fade& f = _fades[clip.id()];
    f.lastShown = _frames;
    const bool sized = f.image && cairo_image_surface_get_width(f.image) == _frameW &&
                       cairo_image_surface_get_height(f.image) == _frameH;
    auto made = _fadeMakeup.find(clip.id());
    const std::size_t makeup = made == _fadeMakeup.end() ? 0 : made->second;
    // Alpha is not compared, so a pure fade reuses the image. A makeup of 0 always repaints: after
    // a frame with 0 the next, with hash h, paints once more and stores h, and the one after that
    // reuses it.
    if (!sized || makeup == 0 || f.makeup != makeup || f.ox != ox || f.oy != oy || f.scale != _box.scale ||
        f.language != _language) {
        if (!sized) {
            if (f.image) cairo_surface_destroy(f.image);
            f.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _frameW, _frameH);
            if (cairo_surface_status(f.image) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(f.image);
                f.image = nullptr;
                // Erasing ends the life of f, so the method must return without using it; the
                // caller then falls back to a cairo group.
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
        // Alpha stays out of the kept image and is applied at composing. The image has the frame's
        // size and matrix, so layers land at their usual placements and it is later laid down at
        // 0, 0.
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
        // The clip is split in two disjoint parts: blank pixels are written outright, and only
        // those already holding something are blended.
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

Rect Renderer::extentOf(const Clip& clip) {
    Rect r = ownExtentOf(clip);
    for (const auto& c : clip.children()) {
        if (!c->visible() || c->alpha() <= 0 || !c->onTimeline()) continue;
        Rect b = extentOf(*c);
        const float k = c->scale();
        // Brings the child's extent into this clip's space, scaled about the child's origin: x 20,
        // scale 2 and an extent from 5, 10 wide, give 30 and a width of 20.
        r = unite(r, {c->x() + b.x * k, c->y() + b.y * k, b.w * k, b.h * k});
    }
    return r;
}

Rect Renderer::ownExtentOf(const Clip& clip) {
    Rect r;
    // Shapes with no alpha are left out, so they do not enlarge the extent.
    if (const platform::Frame* f = currentFrame(clip))
        for (const platform::Shape& s : f->shapes)
            if (s.alpha > 0) r = unite(r, _painter.shapeExtent(s));
    if (clip.isTextField()) r = unite(r, _painter.textFieldExtent(clip));
    return r;
}

}  // namespace frontend
