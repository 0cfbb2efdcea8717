#pragma once
// Draws a stage's clip tree onto an SDL renderer: the design area letterboxed
// into the target, every clip's current frame (shapes, then its text, then its
// children), with alpha multiplied down the tree. The picture is painted with
// cairo, antialiased, straight into the pixels that show it: the software
// renderer's surface, else a streaming texture's own pixels where the renderer
// keeps them between locks, else an image copied into the texture.
//
// The clips at kLayerDepth (the children of a page: a view, the panel, the
// text box) are layers: each is painted once into an image of its own and kept
// while nothing in it changes, so a frame composes the layers that did not
// change and paints again only those that did; a slide or a fade of a layer
// composes its kept image. Layers are composed by rows of pixels: opaque
// squares copied, the rest blended, and the black (or the opaque colour laid
// over the whole area first) written only where nothing opaque covers it.
// A frame composes again only the rectangles that changed (the damage), and
// a window's own surface is updated only there. A target larger than
// kLargestSide / kLargestPixels is drawn smaller and stretched.
//
// The row blending is in PixelRows, the frame target in RendererTarget, the
// layer cache in RendererLayers, the tree walk in Renderer.cpp.
#include <SDL_rect.h>
#include <cairo.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frontend/Letterbox.h"
#include "frontend/ShapePainter.h"
#include "frontend/TextCache.h"
#include "platform/Stage.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
namespace frontend {

class Renderer {
public:
    // surface: what a software renderer draws into, when it is not a window's.
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    // A smaller largest picture, as a test sets it.
    void limitPicture(int largestSide, std::size_t largestPixels) {
        _largestSide = largestSide;
        _largestPixels = largestPixels;
    }
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Brings the picture up to date with the stage; false when it shows
    // nothing new (nothing to present).
    bool drawFrame(platform::Stage& stage);
    // Shows the picture last drawn: where it is the window's own surface,
    // only the part that changed.
    void present();
    // The next drawing makes the whole picture again (the window was exposed
    // or resized) and shows all of it.
    void invalidate() { _framePainted = false; }
    // The fit of the design area into the target as it is now.
    Letterbox currentLetterbox() const;
    TextCache& textCache() { return _text; }
    // The SDL renderer lost its textures (a device reset): they are made again.
    void texturesLost();

    // The largest picture drawn: a larger window shows it stretched, so that
    // no image's size or offsets overflow, and memory stays bounded.
    static constexpr int kLargestSide = 8192;
    static constexpr std::size_t kLargestPixels = std::size_t{8192} * 4608;
    // The picture's size for a target of w x h: the target's, or scaled down
    // (aspect kept) to the largest.
    static std::pair<int, int> pictureSize(int w, int h, int largestSide = kLargestSide,
                                           std::size_t largestPixels = kLargestPixels);

    static constexpr int kLayerDepth = 3;  // root, the game, a page, then its layers
    // Layers not shown for this many drawn frames are let go, and the images
    // of those not composed (off the area, hidden) as well.
    static constexpr std::uint64_t kKeepLayerFrames = 30;
    // How many layers were painted into their images, wholly or in part (not
    // composed from them), and fading pages composed into theirs, since the
    // renderer was made.
    std::uint64_t layersPainted() const { return _layersPainted; }
    std::size_t layersKept() const { return _layers.size(); }
    // Bytes of the layers' and fading pages' images kept now.
    std::size_t imageBytes() const;
    // The part of the picture the last drawing changed, in its pixels.
    SDL_Rect lastChange() const;

private:
    // A child of a layer as it was last painted.
    struct Part {
        std::uint64_t id = 0, revision = 0;
        float x = 0, y = 0, alpha = 1, scale = 1;
        bool shown = false;
        platform::Rect extent;  // in the layer's space; empty when not shown
        bool paintsLike(const Part& o) const {
            return revision == o.revision && x == o.x && y == o.y && alpha == o.alpha && scale == o.scale &&
                   shown == o.shown;
        }
    };
    struct Layer {
        cairo_surface_t* image = nullptr;  // nullptr: nothing to show
        std::uint64_t revision = 0;
        float scale = 0;
        int language = 0;
        int frame = 0;
        std::string text;
        std::vector<Part> parts;
        bool painted = false;
        platform::Rect extent;               // where its content paints, in its own space
        std::vector<platform::Rect> damage;  // what changed in it since it was painted: a few rectangles
        platform::Rect region;               // the part of it the image holds
        int x0 = 0, y0 = 0;                  // the image's top-left, in pixels from the layer's origin
        std::uint64_t lastShown = 0;
        float ox = 0, oy = 0;  // its origin in the design area when last updated
        // Per kTile square of the image: kEmpty, kMixed or kOpaque.
        int tilesX = 0, tilesY = 0;
        std::vector<unsigned char> tiles;
        // The squares that hold something, and the opaque ones, in image pixels.
        cairo_region_t* filled = nullptr;
        cairo_region_t* opaque = nullptr;
        int placement = -1;  // in _placements, this frame
        std::uint64_t placedFrame = 0;
    };
    // A page (or anything above the layers) fading as one picture, kept
    // while only its alpha changes: the frame's size, in the frame's pixels.
    struct Fade {
        cairo_surface_t* image = nullptr;
        std::size_t makeup = 0;  // what it was composed of (see update)
        float ox = 0, oy = 0, scale = 0;
        int language = 0;
        std::uint64_t lastShown = 0;
    };
    static constexpr int kTile = 8;
    enum : unsigned char { kEmpty, kMixed, kOpaque };
    // A layer as the frame composes it: its image's top-left in the frame,
    // the fading clip it is composed inside (0: none) and whether it is whole
    // within it, so that it hides what lies under its opaque squares.
    struct Placement {
        const Layer* layer = nullptr;
        int x = 0, y = 0;
        std::uint64_t group = 0;
        bool whole = false;
    };
    // What the picture is made of, above the layers: when it is the same as at
    // the last frame, only what changed in the layers is composed again.
    struct Mark {
        std::uint64_t id = 0;
        int frame = 0;
        float x = 0, y = 0, alpha = 1;
        int w = 0, h = 0;
        std::string text;
        float own = 1;  // its own alpha, alpha being all of them down to it
        bool operator==(const Mark&) const = default;
    };
    struct PixelRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        void add(const PixelRect& o);
    };

    // Brings the layers under the clip up to date, noting marks and damage.
    // group: the fading clip painted as one picture that holds it; rel: its
    // alpha within that group.
    void update(const platform::Clip& clip, float ox, float oy, float alpha, int depth, std::uint64_t group, float rel);
    void updateLayer(const platform::Clip& clip, float ox, float oy, float alpha, std::uint64_t group, float rel);
    // Sorts the squares of the image under px (image pixels) into empty, mixed and opaque.
    void scanTiles(Layer& layer, const PixelRect& px);
    static void release(Layer& layer);
    // What changed in the layer since it was painted.
    void refresh(Layer& layer, const platform::Clip& clip);
    void paintLayer(Layer& layer, const platform::Clip& clip, const platform::Rect& region);
    // Paints again the pixels of the image under `part` (the layer's space); where, in image pixels.
    PixelRect repaint(Layer& layer, const platform::Clip& clip, const platform::Rect& part);
    void paintLayerContent(cairo_t* cr, const Layer& layer, const platform::Clip& clip, const platform::Rect& only);
    // The layer from its image, where update() placed it.
    void composeLayer(cairo_t* cr, const platform::Clip& clip, float alpha);
    // False when no image could be made for it.
    bool composeFade(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha, int depth);
    void dropLayers();
    platform::Rect extentOf(const platform::Clip& clip);
    platform::Rect ownExtentOf(const platform::Clip& clip);
    // The clip at its place within its parent's origin ox, oy.
    void paintClip(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha, int depth);
    // Its frame, text and children, its origin at ox, oy.
    void paintContent(cairo_t* cr, const platform::Clip& clip, float ox, float oy, float alpha, int depth);
    bool ensureFrame(int w, int h);
    void releaseFrame();
    // The surface this frame is composed in (the texture's own pixels where
    // the renderer keeps them), and its showing.
    cairo_surface_t* beginTarget(const PixelRect& redo);
    // The software renderer's own surface, when the picture can be composed in it.
    SDL_Surface* directTarget() const;
    void endTarget(cairo_surface_t* target, const PixelRect& redo);
    // The frame is made black lazily: what is still to be made black (_stale)
    // is, under `only` (all of it when null), before something blends there.
    void blacken(const cairo_region_t* only);
    // What was written over without reading it needs no black.
    void covered(const cairo_region_t* region);
    // Whether the shape only sets the colour under the design area (_ground).
    bool groundFill(const platform::Shape& shape, float ox, float oy);
    // The rectangles of the region with what the frame is made of there.
    template <class F>
    void eachGround(const cairo_region_t* region, F f) const;
    // Before cairo draws straight into the frame: what is still to be made black is.
    void settle(cairo_t* cr);

    SDL_Renderer* _renderer;
    TextCache _text;
    ShapePainter _painter{_text};
    Letterbox _box;
    cairo_surface_t* _frame = nullptr;    // the picture, the target's size, when not in the texture
    SDL_Surface* _surface;                // given, for a software renderer without a window
    SDL_Surface* _direct = nullptr;       // composed in straight, this frame
    bool _lockable = false;               // the picture is composed in the texture's pixels
    cairo_surface_t* _target = nullptr;   // this frame's surface, while drawing
    cairo_region_t* _stale = nullptr;     // of it, what is not yet black or drawn over
    std::uint32_t _ground = 0xff000000u;  // what the design area is made of under the layers
    cairo_rectangle_int_t _areaPx{};
    const cairo_region_t* _redo = nullptr;  // what this frame composes again
    SDL_Texture* _texture = nullptr;        // what shows it
    int _frameW = 0, _frameH = 0;
    int _language = 1, _lastLanguage = 0;
    std::unordered_map<std::uint64_t, Layer> _layers;  // by clip id
    std::uint64_t _frames = 0;
    std::uint64_t _layersPainted = 0;
    std::vector<Mark> _marks, _lastMarks;
    std::vector<Placement> _placements;
    std::unordered_map<std::uint64_t, Fade> _fades;  // by clip id
    // Per fading clip this frame: a hash of what its picture is made of, or 0
    // when a layer in it was painted again.
    std::unordered_map<std::uint64_t, std::size_t> _fadeMakeup;
    std::vector<PixelRect> _damage;  // of the frame, in its pixels
    bool _framePainted = false;
    std::vector<SDL_Rect> _shown;  // what the last drawing changed, to present
    int _largestSide = kLargestSide;
    std::size_t _largestPixels = kLargestPixels;
};

}  // namespace frontend
