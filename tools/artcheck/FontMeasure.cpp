/*
 * Turns the game's font library into a measuring function. gameFontMeasure creates one library and
 * returns a closure that renders a text off screen, then reports the size of the rendered surface
 * along with the width of its widest single word. The closure shares ownership of the library, so
 * the fonts last as long as any copy of the function does.
 */
#include "FontMeasure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "frontend/FontLibrary.h"

namespace artcheck {

namespace {

float widestWord(TTF_Font* font, const std::string& text) {
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        int w = 0, h = 0;
        if (end > start && TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        // Two separators in a row leave an empty piece here, which the end > start test skips.
        start = end + 1;
    }
    return static_cast<float>(widest);
}

}  // namespace

MeasureText gameFontMeasure() {
    auto fonts = std::make_shared<frontend::FontLibrary>();
    if (!fonts->font(16, false, 0)) return {};
    return [fonts](const std::string& text, float size, bool bold, float wrapWidth) {
        TextMetrics m;
        // At design scale, as the 800 x 480 window draws it.
        TTF_Font* font = fonts->font(std::max(1, static_cast<int>(std::lround(size))), bold, 0);
        if (!font || text.empty()) return m;
        m.widestWord = widestWord(font, text);
        const Uint32 wrap = wrapWidth > 0 ? static_cast<Uint32>(std::lround(wrapWidth)) : 0;
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrap)) {
            m.drawn = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
            // If rendering fails, drawn keeps its default, while widestWord has already been set.
            SDL_FreeSurface(surface);
        }
        return m;
    };
}

}  // namespace artcheck
