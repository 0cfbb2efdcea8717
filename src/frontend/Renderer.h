#pragma once
// Draws a stage's clip tree onto an SDL renderer: the design area letterboxed
// into the target, every clip's current frame (shapes, then its text, then its
// children), with alpha multiplied down the tree. The picture is painted with
// cairo into an image of the target's size, antialiased, and shown as one
// texture.
//
// The clips at kLayerDepth (the children of a page: a view, the panel, the
// text box) are layers: each is painted once into an image of its own and kept
// while nothing in it changes, so a frame composes the layers that did not
// change and paints again only those that did; a slide or a fade of a layer
// composes its kept image.
#include <cstdint>
#include <unordered_map>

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

    static constexpr int kLayerDepth = 3;  // root, the game, a page, then its layers
    // Layers not shown for this many drawn frames are let go.
    static constexpr std::uint64_t kKeepLayerFrames = 30;
    // How many layers were painted into their images (not composed from them)
    // since the renderer was made.
    std::uint64_t layersPainted() const { return _layersPainted; }
    std::size_t layersKept() const { return _layers.size(); }

private:
    struct Layer {
        cairo_surface_t* image = nullptr;  // nullptr: nothing to show
        std::uint64_t revision = 0;
        float scale = 0;
        int language = 0;
        bool painted = false;
        platform::Rect extent;  // where its content paints, in its own space
        platform::Rect region;  // the part of it the image holds
        int x0 = 0, y0 = 0;     // the image's top-left, in pixels from the layer's origin
        std::uint64_t lastShown = 0;
    };
    // The layer with its origin at ox, oy, from its image.
    void composeLayer(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha);
    void paintLayer(Layer& layer, const platform::Clip& clip, const platform::Rect& region);
    void dropLayers();
    platform::Rect extentOf(const platform::Clip& clip);
    // The clip at its place within its parent's origin ox, oy.
    void paintClip(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha, int depth);
    // Its frame, text and children, its origin at ox, oy.
    void paintContent(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha, int depth);
    bool ensureFrame(int w, int h);
    void releaseFrame();

    SDL_Renderer* _renderer;
    TextCache _text;
    ShapePainter _painter{_text};
    Letterbox _box;
    cairo_surface_t* _frame = nullptr;  // the picture, the target's size
    SDL_Texture* _texture = nullptr;    // what shows it
    int _frameW = 0, _frameH = 0;
    int _language = 1;
    std::unordered_map<std::uint64_t, Layer> _layers;  // by clip id
    std::uint64_t _frames = 0;
    std::uint64_t _layersPainted = 0;
};

}  // namespace frontend
