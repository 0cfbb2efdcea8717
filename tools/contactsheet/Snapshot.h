#pragma once
// A stage drawn by the window's own renderer into an 800 x 480 picture in
// memory, with no window, and written out as PNG.
#include <memory>
#include <string>

#include "platform/Stage.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace frontend {
class Renderer;
}

namespace contactsheet {

class Snapshot {
public:
    // Throws std::runtime_error when SDL cannot make the picture.
    Snapshot();
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    void draw(platform::Stage& stage);
    // False, with the reason in `error`, when the file cannot be written.
    bool writePng(const std::string& path, std::string& error) const;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<frontend::Renderer> _renderer;
};

}  // namespace contactsheet
