/*
 * Finds the regular and bold font files once per process through fontconfig, then opens them
 * through SDL_ttf on demand and keeps the open fonts in a map by size and weight. font() records
 * the caller's stamp as the last use, and closeUnusedSince() compares against it to drop idle
 * fonts. The map owns the fonts, so a pointer given out is good only until its entry is closed.
 */
#include "frontend/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "platform/Debug.h"

namespace frontend {

namespace {

std::string matchFont(bool bold) {
    std::string file;
    if (!FcInit()) return file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to run before FcFontMatch, which expects a pattern already filled in
    // with the configured rules and defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        // path points into match, so it is copied before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

const std::string& FontLibrary::fontFile(bool bold) {
    // Looked up once; fontconfig is shut down straight after, as only the paths are needed.
    static const std::pair<std::string, std::string> files = [] {
        std::pair<std::string, std::string> f{matchFont(false), matchFont(true)};
        FcFini();
        return f;
    }();
    return bold ? files.second : files.first;
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) platform::debugLine(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts are closed before TTF_Quit, while the library is still running.
    for (auto& [key, open] : _fonts) TTF_CloseFont(open.font);
    TTF_Quit();
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold, std::uint64_t stamp) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) {
        it->second.lastUse = stamp;
        return it->second.font;
    }
    const std::string& file = fontFile(bold);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        if (!_reported)
            platform::debugLine("text: no font to draw with (" +
                                (file.empty() ? std::string("fontconfig found none") : file) + "): " + TTF_GetError());
        // Nothing is stored on failure, so a later call tries again, but without another message.
        _reported = true;
        return nullptr;
    }
    _fonts[key] = {f, stamp};
    return f;
}

void FontLibrary::closeUnusedSince(std::uint64_t stamp) {
    for (auto it = _fonts.begin(); it != _fonts.end();) {
        // Strictly less: with stamp 10, a font last used at 10 stays and one last used at 9 is
        // closed.
        if (it->second.lastUse < stamp) {
            TTF_CloseFont(it->second.font);
            it = _fonts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend
