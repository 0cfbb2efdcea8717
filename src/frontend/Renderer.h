#pragma once
// Draws a stage's clip tree onto an SDL renderer: the design area letterboxed
// into the target, every clip's current frame (shapes, then its text, then its
// children), with alpha multiplied down the tree. The picture is painted with
// cairo into an image of the target's size, antialiased, and shown as one
// texture.
#include <cstdint>

#include "frontend/Letterbox.h"
#include "frontend/ShapePainter.h"
#include "frontend/TextCache.h"
#include "platform/Stage.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace frontend {

class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the whole target to black and draws the stage into it.
    void drawFrame(platform::Stage& stage);
    // The fit of the design area into the target as it is now.
    Letterbox currentLetterbox() const;
    TextCache& textCache() { return _text; }
    // The SDL renderer lost its textures (a device reset): they are made again.
    void texturesLost();

private:
    // The clip at its place within its parent's origin ox, oy.
    void paintClip(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha);
    // Its frame, text and children, its origin at ox, oy.
    void paintContent(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha);
    bool ensureFrame(int w, int h);
    void releaseFrame();

    SDL_Renderer* _renderer;
    TextCache _text;
    ShapePainter _painter{_text};
    Letterbox _box;
    cairo_surface_t* _frame = nullptr;  // the picture, the target's size
    SDL_Texture* _texture = nullptr;    // what shows it
    int _frameW = 0, _frameH = 0;
};

}  // namespace frontend
