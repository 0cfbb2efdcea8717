/*
 * Draws a stage into a surface in memory through an SDL software renderer and saves that surface
 * as PNG. draw must come before writePng, which reads whatever the surface holds at that moment;
 * one object serves any number of pictures in turn.
 */
#include "Snapshot.h"

#include <SDL.h>
#include <png.h>

#include <stdexcept>
#include <vector>

#include "frontend/Renderer.h"

namespace contactsheet {

Snapshot::Snapshot() {
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which writePng counts on.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, platform::Stage::kWidth, platform::Stage::kHeight, 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (!_surface) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    _sdl = SDL_CreateSoftwareRenderer(_surface);
    if (!_sdl) {
        // The destructor does not run when a constructor throws, so the surface is freed by hand.
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("cannot draw into a picture: ") + SDL_GetError());
    }
    _renderer = std::make_unique<frontend::Renderer>(_sdl);
}

Snapshot::~Snapshot() {
    _renderer.reset();  // its texts are textures of the SDL renderer
    SDL_DestroyRenderer(_sdl);
    SDL_FreeSurface(_surface);
}

void Snapshot::draw(platform::Stage& stage) {
    _renderer->drawFrame(stage);
    SDL_RenderPresent(_sdl);
}

bool Snapshot::writePng(const std::string& path, std::string& error) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_surface->w);
    image.height = static_cast<png_uint_32>(_surface->h);
    image.format = PNG_FORMAT_RGB;
    // The picture is opaque: its alpha channel is left out.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(_surface->w * _surface->h * 3));
    const auto* pixels = static_cast<const unsigned char*>(_surface->pixels);
    // Source rows are stepped by pitch, since SDL may pad them; the copy is packed, which the row
    // stride of 0 below tells libpng.
    for (int y = 0; y < _surface->h; ++y)
        for (int x = 0; x < _surface->w; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[static_cast<std::size_t>((y * _surface->w + x) * 3 + c)] =
                    pixels[static_cast<std::size_t>(y * _surface->pitch + x * 4 + c)];
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    return true;
}

}  // namespace contactsheet
