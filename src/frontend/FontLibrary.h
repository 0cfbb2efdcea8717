#pragma once
// The fonts text is drawn with: DejaVu Sans (and its bold face) as fontconfig
// finds it, opened through SDL_ttf once per pixel size.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace frontend {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font of that pixel size, or nullptr (reported once) when none opens.
    // `stamp` marks the use (the caller's frame number).
    _TTF_Font* font(int pixelSize, bool bold, std::uint64_t stamp);
    // Closes fonts last used before the stamp.
    void closeUnusedSince(std::uint64_t stamp);
    std::size_t openCount() const { return _fonts.size(); }

    // The font file fontconfig matches, or "" when there is none.
    static const std::string& fontFile(bool bold);

private:
    struct Open {
        _TTF_Font* font;
        std::uint64_t lastUse;
    };
    std::map<std::pair<int, bool>, Open> _fonts;
    bool _reported = false;
};

}  // namespace frontend
