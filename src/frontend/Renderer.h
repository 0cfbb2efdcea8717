#pragma once
// Draws a stage's clip tree onto an SDL renderer: the design area letterboxed
// into the target, every clip's current frame (shapes, then its text, then its
// children), with alpha multiplied down the tree.
#include <vector>

#include "frontend/Geometry.h"
#include "frontend/Letterbox.h"
#include "frontend/TextCache.h"
#include "platform/Stage.h"

struct SDL_Renderer;
struct SDL_Vertex;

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

private:
    // k: the scale of the clip's parent, from the clips above it.
    void drawClip(const platform::Clip& clip, float ox, float oy, float k, float alpha);
    void drawShape(const platform::Shape& s, float ox, float oy, float k, float alpha);
    void drawTextField(const platform::Clip& clip, float ox, float oy, float k, float alpha);
    // Text in a design-space box; `crop` keeps it inside the box.
    void drawText(const std::string& text, const platform::Rect& box, float size, platform::Color color,
                  platform::TextAlign align, bool bold, bool wrap, bool crop, float alpha);
    void fillRect(const platform::Rect& targetRect, platform::Color c);
    void fillFan(const std::vector<platform::Point>& convexOutline, platform::Color c);
    void fillTriangles(const std::vector<platform::Point>& pts, const std::vector<int>& indices, platform::Color c);
    void strokeOutline(const std::vector<platform::Point>& targetPts, bool closed, float widthDesign,
                       platform::Color c);
    platform::Point toTarget(float x, float y) const { return _box.toTarget({x, y}); }

    SDL_Renderer* _renderer;
    TextCache _text;
    Letterbox _box;
    int _language = 1;
    std::vector<SDL_Vertex> _vertices;  // reused between shapes
};

}  // namespace frontend
