#pragma once
// Paints the shapes and texts of the art with cairo, antialiased. The context's
// matrix maps design units to pixels; texts are painted from the text cache at
// whole pixels so that they stay as crisp as they were rasterised.
#include <string>

#include "frontend/TextCache.h"
#include "platform/ArtTypes.h"
#include "platform/Clip.h"

typedef struct _cairo cairo_t;

namespace frontend {

class ShapePainter {
public:
    explicit ShapePainter(TextCache& text) : _text(text) {}

    // scale: pixels per design unit; language: which caption texts show.
    void setup(float scale, int language) {
        _scale = scale;
        _language = language;
    }
    // A shape of a frame whose clip's origin lies at ox, oy (design units).
    void paintShape(cairo_t* cr, const platform::Shape& s, float ox, float oy, float alpha);
    // A text field's text in its box at ox, oy.
    void paintTextField(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha);

    // Where the shape paints, in its clip's space (design units); empty when
    // nowhere. Texts are measured as they would be painted.
    platform::Rect shapeExtent(const platform::Shape& s);
    platform::Rect textFieldExtent(const platform::Clip& clip);

private:
    platform::Rect textExtent(const std::string& text, const platform::Rect& box, float size, platform::TextAlign align,
                              bool bold, bool wrap, bool crop);
    void paintText(cairo_t* cr, const std::string& text, const platform::Rect& box, float size, platform::Color color,
                   platform::TextAlign align, bool bold, bool wrap, bool crop, float alpha);
    void fillAndStroke(cairo_t* cr, const platform::Shape& s, float alpha, bool closed);

    TextCache& _text;
    float _scale = 1;
    int _language = 1;
};

}  // namespace frontend
