#pragma once
// Rendered texts kept as coverage masks, so that a text costs one
// rasterisation for as long as it stays on screen. A mask is painted in the
// text's colour, so a colour or alpha change needs no new mask. Entries
// unused for kKeepFrames frames are dropped.
#include <compare>
#include <cstdint>
#include <map>
#include <string>

#include "frontend/FontLibrary.h"
#include "platform/ArtTypes.h"

typedef struct _cairo_surface cairo_surface_t;

namespace frontend {

struct TextImage {
    cairo_surface_t* mask = nullptr;  // A8: how much of each pixel the glyphs cover
    int w = 0, h = 0;
};

class TextCache {
public:
    static constexpr std::uint64_t kKeepFrames = 120;

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at that pixel size; wrapPx > 0 breaks lines to that width.
    // nullptr for an empty text or one that cannot be rendered.
    const TextImage* get(const std::string& text, int pixelSize, bool bold, int wrapPx, platform::TextAlign align);
    // Wrapped text shrinks no further than this to fit its widest word.
    static constexpr int kSmallestFittedSize = 6;
    // Ends a frame: drops what was not used for kKeepFrames frames.
    void endFrame();
    // Drops everything.
    void clear();
    std::size_t size() const { return _entries.size(); }
    FontLibrary& fonts() { return _fonts; }

private:
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
        int wrapPx;
        platform::TextAlign align;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        TextImage image;
        std::uint64_t lastFrame;
    };
    FontLibrary _fonts;
    std::map<Key, Entry> _entries;
    std::uint64_t _frame = kKeepFrames;  // so that "last used before frame - keep" never wraps
};

}  // namespace frontend
