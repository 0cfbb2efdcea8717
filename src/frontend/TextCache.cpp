/*
 * Turns a string with its size, weight, wrap width and alignment into an alpha-only cairo surface,
 * and hands the same surface back when the same text is asked for again. SDL_ttf draws the text in
 * white, toMask copies its alpha, and a map keeps the result under the values asked for. A frame
 * counter stamps each entry when it is made or found, and endFrame destroys those with too old a
 * stamp. The pointers that get returns lead into the map, so they must not be kept past endFrame
 * or clear.
 */
#include "frontend/TextCache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>
#include <cairo.h>

#include "platform/Debug.h"

namespace frontend {

TextCache::TextCache() = default;

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
    // The map holds plain surface pointers, so each surface is destroyed before its entry goes.
    for (auto& [key, e] : _entries) cairo_surface_destroy(e.image.mask);
    _entries.clear();
}

namespace {

// Splits at spaces and newlines only, as wrapping does. Two separators in a row give an empty
// word, which is skipped, and a word that cannot be measured counts as nothing.
int widestWord(TTF_Font* font, const std::string& text) {
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0) widest = std::max(widest, w);
        }
        start = end + 1;
    }
    return widest;
}

// The alpha of white text as a mask; nullptr when it cannot be made.
cairo_surface_t* toMask(SDL_Surface* text) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, argb->w, argb->h);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        SDL_FreeSurface(argb);
        return nullptr;
    }
    // Cairo wants a flush before its pixels are written directly, and mark_dirty after.
    cairo_surface_flush(mask);
    unsigned char* out = cairo_image_surface_get_data(mask);
    // Cairo pads its rows, so 5 pixels take 8 bytes: rows are stepped by stride, not by width.
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        // Alpha is the top byte of an ARGB8888 value: 0x80FFFFFF gives 0x80.
        for (int x = 0; x < argb->w; ++x) out[y * stride + x] = static_cast<unsigned char>(row[x] >> 24);
    }
    cairo_surface_mark_dirty(mask);
    SDL_FreeSurface(argb);
    return mask;
}

}  // namespace

const TextImage* TextCache::get(const std::string& text, int pixelSize, bool bold, int wrapPx,
                                platform::TextAlign align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // The key holds the size asked for, not the one the fitting below ends at, so the same request
    // finds its entry without measuring again. Negative wrap widths become 0 and share one entry.
    Key key{text, pixelSize, bold, std::max(wrapPx, 0), align};
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        it->second.lastFrame = _frame;
        return &it->second.image;
    }
    TTF_Font* font = _fonts.font(pixelSize, bold, _frame);
    if (!font) return nullptr;
    // A word wider than the box would be broken in two: draw the text smaller
    // until its widest word fits, as a caption on a small object must.
    if (key.wrapPx > 0) {
        int size = pixelSize;
        // From size 12 this tries 11, 10 and so on, and stops at 6 even if the word is still too
        // wide.
        while (size > kSmallestFittedSize && widestWord(font, text) > key.wrapPx) {
            TTF_Font* smaller = _fonts.font(--size, bold, _frame);
            // The last font that opened is still in hand and is used.
            if (!smaller) break;
            font = smaller;
        }
    }
    // The alignment is state of the font, which other texts share, so it is set before every
    // rendering.
    TTF_SetFontWrappedAlign(font, align == platform::TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == platform::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_LEFT);
    // Wrap width 0 breaks at newlines only.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(key.wrapPx));
    if (!surface) {
        platform::debugLine("text: cannot render \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    TextImage image{toMask(surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!image.mask) {
        platform::debugLine("text: cannot make a mask for \"" + text + "\"");
        return nullptr;
    }
    // Map nodes do not move, so the returned address stays good while other texts are added.
    auto [slot, inserted] = _entries.emplace(std::move(key), Entry{image, _frame});
    return &slot->second.image;
}

void TextCache::endFrame() {
    // At frame 300 this gives 180: an entry last used in frame 179 goes, one used in 180 stays.
    const std::uint64_t oldest = _frame - kKeepFrames;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.lastFrame < oldest) {
            cairo_surface_destroy(it->second.image.mask);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    _fonts.closeUnusedSince(oldest);
    ++_frame;
}

}  // namespace frontend
