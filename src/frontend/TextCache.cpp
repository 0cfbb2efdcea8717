#include "frontend/TextCache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/Debug.h"

namespace frontend {

TextCache::TextCache(SDL_Renderer* renderer) : _renderer(renderer) {}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
    for (auto& [key, e] : _entries) SDL_DestroyTexture(e.image.texture);
    _entries.clear();
}

namespace {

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

}  // namespace

const TextImage* TextCache::get(const std::string& text, int pixelSize, bool bold, int wrapPx,
                                platform::TextAlign align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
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
        while (size > kSmallestFittedSize && widestWord(font, text) > key.wrapPx) {
            TTF_Font* smaller = _fonts.font(--size, bold, _frame);
            if (!smaller) break;
            font = smaller;
        }
    }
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
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    TextImage image{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) {
        platform::debugLine(std::string("text: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto [slot, inserted] = _entries.emplace(std::move(key), Entry{image, _frame});
    return &slot->second.image;
}

void TextCache::endFrame() {
    const std::uint64_t oldest = _frame - kKeepFrames;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.lastFrame < oldest) {
            SDL_DestroyTexture(it->second.image.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    _fonts.closeUnusedSince(oldest);
    ++_frame;
}

}  // namespace frontend
