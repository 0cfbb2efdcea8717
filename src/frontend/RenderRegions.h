/*
 * Supplies the small steps of drawing only what changed. addDamage gathers changed rectangles into
 * a short list, regions in whole pixels say where to draw, and the image under them is laid down
 * either through cairo or by row functions working straight on the pixel memory. pixelClip decides
 * which of the two is possible: it yields a region when a cairo context can be bypassed and null
 * when it cannot. Regions that functions here return belong to the caller, and those passed in are
 * left unchanged.
 */
#pragma once
// What the renderer's files share: rectangles, cairo regions and rows of pixels.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frontend/Renderer.h"
#include "platform/Stage.h"

namespace frontend::render {

using platform::Clip;
using platform::Rect;

inline const platform::Frame* currentFrame(const Clip& clip) {
    const platform::Symbol* s = clip.symbol();
    if (!s || s->frames.empty()) return nullptr;
    // Frame numbers count from 1 and the vector from 0: frame 3 reads frames[2]. Numbers outside
    // the timeline take its first or last frame.
    int i = std::clamp(clip.currentFrame(), 1, s->totalFrames()) - 1;
    return &s->frames[static_cast<std::size_t>(i)];
}

inline Rect unite(const Rect& a, const Rect& b) {
    // Empty rectangles are passed over, so a default Rect can start a running union without
    // pulling in the point 0, 0.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

inline Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that only share an edge have no area in common and count as apart, which
    // overlaps() and addDamage() build on.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

inline bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The image at x, y, only where the region says (frame pixels).
inline void paintThrough(cairo_t* cr, cairo_surface_t* image, int x, int y, const cairo_region_t* region,
                         cairo_operator_t op, double alpha) {
    const int n = cairo_region_num_rectangles(region);
    if (n == 0) return;
    cairo_save(cr);
    // The region is in device pixels, so the caller's transform must not apply to it or to the
    // image's position; the restore brings it back.
    cairo_identity_matrix(cr);
    for (int k = 0; k < n; ++k) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, k, &r);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    // All rectangles go into one path and clip together. cairo_save does not keep the path, so one
    // that the caller had begun would not survive this.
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
inline std::uint32_t alphaByte(double alpha) {
    // Goes through 16 bits and keeps the upper 8: 0.5 gives 32768, then 128, and 1.0 gives 65535,
    // then 255.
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

inline std::uint32_t* pixelAt(cairo_surface_t* s, int x, int y) {
    // The stride counts bytes, so the row is stepped to on a byte pointer; x is added after the
    // cast and counts whole pixels.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s)) +
           x;
}

// The image's pixels at x, y written into the target's under the region
// (target pixels), by rows.
template <class Row>
void rowsThrough(cairo_surface_t* target, cairo_surface_t* image, int x, int y, const cairo_region_t* region, Row row) {
    // Reads and writes pixel memory past cairo, so flushing the surfaces before and marking the
    // target dirty after is up to the caller. Nothing is clamped: the region must lie within both
    // the target and the placed image.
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
inline cairo_region_t* pixelClip(cairo_t* cr) {
    cairo_surface_t* t = cairo_get_group_target(cr);
    // While a group is pushed the drawing goes to a surface other than the target, and writing the
    // target's pixels directly would put it in the wrong place.
    if (t != cairo_get_target(cr) || cairo_surface_get_type(t) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(t) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    cairo_save(cr);
    // cairo gives the clip list in user coordinates; under the identity matrix those are device
    // pixels.
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    cairo_region_t* region = nullptr;
    // A clip that is not made of rectangles gives an error status here, and region stays null. An
    // empty clip gives an empty region, which is not the same answer.
    if (list->status == CAIRO_STATUS_SUCCESS) {
        region = cairo_region_create();
        for (int k = 0; k < list->num_rectangles && region; ++k) {
            const cairo_rectangle_t& r = list->rectangles[k];
            const cairo_rectangle_int_t i{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                          static_cast<int>(r.height)};
            // The casts cut off fractions, so a difference shows an edge inside a pixel: 2.5
            // becomes 2. One such rectangle rules out the whole clip, and the null region ends the
            // loop.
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

inline bool overlaps(const Rect& a, const Rect& b) { return !intersect(a, b).empty(); }

// A few separate rectangles of damage: one that overlaps another joins it;
// past kMost they become one.
constexpr std::size_t kMostDamage = 8;
inline void addDamage(std::vector<Rect>& list, Rect r) {
    if (r.empty()) return;
    // Searches again from the start after each join, because the grown rectangle may reach one
    // already passed. When it ends, r overlaps nothing in the list, so the entries stay apart from
    // each other.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (overlaps(*it, r)) {
                r = unite(r, *it);
                list.erase(it);
                joined = true;
                // The erase has made the iterator invalid, so the inner loop must stop here.
                break;
            }
    }
    list.push_back(r);
    // The ninth separate rectangle turns the list into one that bounds them all, which may cover
    // ground that did not change.
    if (list.size() > kMostDamage) {
        Rect all;
        for (const Rect& k : list) all = unite(all, k);
        list = {all};
    }
}

// Whether the clip draws more than one shape, text or child.
inline bool drawsSeveral(const Clip& clip) {
    std::size_t n = clip.isTextField() ? 1 : 0;
    if (const platform::Frame* f = currentFrame(clip)) n += f->shapes.size();
    for (const auto& child : clip.children()) {
        // The answer is settled at two, so the remaining children are not looked at. A child
        // counts as one however much it holds itself.
        if (n > 1) break;
        if (child->visible() && child->alpha() > 0 && child->onTimeline()) ++n;
    }
    return n > 1;
}

}  // namespace frontend::render

namespace frontend {

// Splits the region at the edge of _areaPx: the part within gets _ground, the rest opaque black.
// With the area from 20 to 80 across, a region from 0 to 100 gives black, ground, black.
template <class F>
void Renderer::eachGround(const cairo_region_t* region, F f) const {
    cairo_region_t* inside = cairo_region_copy(region);
    cairo_region_intersect_rectangle(inside, &_areaPx);
    cairo_region_t* outside = cairo_region_copy(region);
    // Taking the inner part away from a second copy leaves the two parts without overlap, so f
    // meets each pixel of the region once.
    cairo_region_subtract(outside, inside);
    render::eachRect(inside, [&](const cairo_rectangle_int_t& k) { f(k, _ground); });
    render::eachRect(outside, [&](const cairo_rectangle_int_t& k) { f(k, 0xff000000u); });
    cairo_region_destroy(inside);
    cairo_region_destroy(outside);
}

}  // namespace frontend
