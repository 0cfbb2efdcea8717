/*
 * Draws shapes and text with cairo and works out the area each will cover. paintShape lays a path
 * and fillAndStroke uses it up, while text goes through paintText, which stamps a ready-made mask
 * in the wanted colour. The extent methods repeat the painting's choices of size, wrapping and
 * alignment; the layer code skips whatever lies outside the part it repaints, so an extent smaller
 * than the drawing would leave pieces missing. Painting and measuring share _scale and _language,
 * and _scale has to match the scale set on the cairo context.
 */
#include "frontend/ShapePainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {

using platform::Color;
using platform::Rect;
using platform::Shape;
using platform::ShapeKind;

namespace {

void setColour(cairo_t* cr, Color c, float alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, std::clamp(c.a / 255.0 * alpha, 0.0, 1.0));
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius stops at half the shorter side: a 100x20 box asked for 30 gets 10, so its ends
    // are half circles.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    const double q = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    // Clockwise from the top right corner; cairo joins one arc to the next with the straight
    // sides.
    cairo_arc(cr, x + w - r, y + r, r, -q, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
    cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
    cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    // A scale of zero would put the cairo context into an error state and stop all later drawing.
    // The path stays empty, so nothing is painted.
    if (w <= 0 || h <= 0) return;
    // A unit circle is stretched to the box. The scale is undone before the stroke, or the line
    // would be thicker along the longer axis.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);  // the path stays where it was made
}

}  // namespace

void ShapePainter::fillAndStroke(cairo_t* cr, const Shape& s, float alpha, bool closed) {
    const bool fill = closed && s.fill && s.fill->a > 0;
    // An open line takes its fill as its colour when it has no stroke.
    std::optional<Color> stroke = s.stroke ? s.stroke : closed ? std::nullopt : s.fill;
    // A fully transparent stroke counts as none, so the fill below needn't keep the path for it.
    if (stroke && stroke->a == 0) stroke.reset();
    if (fill) {
        setColour(cr, *s.fill, alpha);
        if (stroke)
            cairo_fill_preserve(cr);
        else
            cairo_fill(cr);
    }
    if (stroke) {
        setColour(cr, *stroke, alpha);
        // Hairlines stay one pixel wide however small the window.
        cairo_set_line_width(cr, std::max(static_cast<double>(s.strokeWidth), 1.0 / _scale));
        cairo_stroke(cr);
    }
    // When neither fill nor stroke ran, the path is still there and would join the next shape's.
    cairo_new_path(cr);
}

void ShapePainter::paintShape(cairo_t* cr, const Shape& s, float ox, float oy, float alpha) {
    alpha *= s.alpha;
    if (alpha <= 0) return;
    const double x = ox + s.x, y = oy + s.y;
    switch (s.kind) {
        case ShapeKind::Rect:
            cairo_rectangle(cr, x, y, s.w, s.h);
            fillAndStroke(cr, s, alpha, true);
            break;
        case ShapeKind::RoundRect:
            roundRectPath(cr, x, y, s.w, s.h, s.radius);
            fillAndStroke(cr, s, alpha, true);
            break;
        case ShapeKind::Ellipse:
            ellipsePath(cr, x, y, s.w, s.h);
            fillAndStroke(cr, s, alpha, true);
            break;
        case ShapeKind::Polygon:
        case ShapeKind::Line: {
            // Points are x, y pairs, so a line needs at least four numbers. An odd one at the end
            // is ignored.
            if (s.points.size() < 4) break;
            cairo_move_to(cr, ox + s.points[0], oy + s.points[1]);
            for (std::size_t i = 2; i + 1 < s.points.size(); i += 2)
                cairo_line_to(cr, ox + s.points[i], oy + s.points[i + 1]);
            const bool closed = s.kind == ShapeKind::Polygon;
            if (closed) cairo_close_path(cr);
            fillAndStroke(cr, s, alpha, closed);
            break;
        }
        case ShapeKind::Text: {
            // Text takes the fill, then the stroke, then opaque black.
            Color c = s.fill ? *s.fill : s.stroke ? *s.stroke : Color{0, 0, 0, 255};
            paintText(cr, s.text.in(_language), {static_cast<float>(x), static_cast<float>(y), s.w, s.h}, s.size, c,
                      s.align, s.bold, s.w > 0, false, alpha);
            break;
        }
    }
}

// Only for clips that are text fields, as textField is read unchecked. Unlike a text shape, the
// text is cropped to its box.
void ShapePainter::paintTextField(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha) {
    const platform::TextFieldSpec& f = *clip.symbol()->textField;
    paintText(cr, clip.text(), {ox, oy, f.w, f.h}, f.size, f.color, f.align, f.bold, f.multiline, true, alpha);
}

void ShapePainter::paintText(cairo_t* cr, const std::string& text, const Rect& box, float size, Color color,
                             platform::TextAlign align, bool bold, bool wrap, bool crop, float alpha) {
    if (text.empty()) return;
    const double a = std::clamp(color.a / 255.0 * alpha, 0.0, 1.0);
    if (a <= 0) return;
    // Text is made at its final pixel size: 12 at a scale of 1.5 is 18 pixels.
    const int px = std::max(1, static_cast<int>(std::lround(size * _scale)));
    const int wrapPx = wrap ? std::max(1, static_cast<int>(std::lround(box.w * _scale))) : 0;
    const TextImage* img = _text.get(text, px, bold, wrapPx, align);
    if (!img) return;

    // The box in pixels; the text lands on whole pixels.
    double left = box.x, top = box.y;
    cairo_user_to_device(cr, &left, &top);
    const double boxW = box.w * _scale, boxH = box.h * _scale;
    double textLeft = left;
    // An image of 120 pixels in a box of 200 moves right by 40; one wider than the box moves left
    // and overhangs evenly.
    if (align == platform::TextAlign::Center) textLeft += (boxW - img->w) / 2;
    if (align == platform::TextAlign::Right) textLeft += boxW - img->w;

    cairo_save(cr);
    // The mask is already in device pixels, so the context's scale must not apply to it again. The
    // restore brings back both the matrix and the clip.
    cairo_identity_matrix(cr);
    if (crop && box.w > 0 && box.h > 0) {
        cairo_rectangle(cr, std::round(left), std::round(top), std::round(boxW), std::round(boxH));
        cairo_clip(cr);
    }
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, a);
    // The mask gives only the shape and the source the colour, so one image serves text of any
    // colour.
    cairo_mask_surface(cr, img->mask, std::round(textLeft), std::round(top));
    cairo_restore(cr);
}

Rect ShapePainter::shapeExtent(const Shape& s) {
    Rect r{s.x, s.y, s.w, s.h};
    switch (s.kind) {
        case ShapeKind::Text:
            return textExtent(s.text.in(_language), r, s.size, s.align, s.bold, s.w > 0, false);
        case ShapeKind::Polygon:
        case ShapeKind::Line: {
            if (s.points.size() < 4) return {};
            r = platform::pointsBounds(s.points);
            break;
        }
        default:
            break;
    }
    // A line is padded even without a stroke, since fillAndStroke then draws it in its fill
    // colour.
    if (!s.stroke && s.kind != ShapeKind::Line) return r;
    // Mitred joins reach out up to twice the width.
    const float pad = 2 * std::max(s.strokeWidth, 1 / _scale) + 1 / _scale;
    // A stroke of 3 at a scale of 2 pads each side by 2 * 3 + 0.5 = 6.5.
    return {r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
}

Rect ShapePainter::textFieldExtent(const platform::Clip& clip) {
    const platform::TextFieldSpec& f = *clip.symbol()->textField;
    return textExtent(clip.text(), {0, 0, f.w, f.h}, f.size, f.align, f.bold, f.multiline, true);
}

Rect ShapePainter::textExtent(const std::string& text, const Rect& box, float size, platform::TextAlign align,
                              bool bold, bool wrap, bool crop) {
    if (text.empty()) return {};
    // These must be worked out as in paintText, or another image would be measured than the one
    // painted.
    const int px = std::max(1, static_cast<int>(std::lround(size * _scale)));
    const int wrapPx = wrap ? std::max(1, static_cast<int>(std::lround(box.w * _scale))) : 0;
    const TextImage* img = _text.get(text, px, bold, wrapPx, align);
    if (!img) return {};
    // Painting rounds to whole pixels.
    const float pad = 1 / _scale;
    // Cropped text can't leave its box, however long it is.
    if (crop && box.w > 0 && box.h > 0) return {box.x - pad, box.y - pad, box.w + 2 * pad, box.h + 2 * pad};
    // Back from pixels to the clip's units: 120 pixels at a scale of 2 are 60.
    const float w = img->w / _scale, h = img->h / _scale;
    float left = box.x;
    if (align == platform::TextAlign::Center) left += (box.w - w) / 2;
    if (align == platform::TextAlign::Right) left += box.w - w;
    return {left - pad, box.y - pad, w + 2 * pad, h + 2 * pad};
}

}  // namespace frontend
