#pragma once
// Which SDL renderer draws the window, and how its picture reaches the
// screen. The game composes every pixel itself (cairo, by rows), so a GPU
// only shows the finished picture: where the video driver can show a
// window's own pixels (X11's shared memory, GDI), SDL's software renderer
// without the GL framebuffer shows only the changed rectangles and loads no
// GL at all; elsewhere (Wayland, macOS, Android) the accelerated renderer,
// its texture updated only where the picture changed. SDL_RENDER_DRIVER and
// SDL_FRAMEBUFFER_ACCELERATION, when set, are obeyed.
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace frontend {

struct RendererPlan {
    bool software = false;       // SDL's software renderer
    bool framebufferGl = false;  // its window surface shown through a GL texture
};

// The plan for a video driver ("x11", "wayland", ...), given the two
// variables as the environment sets them (nullptr: not set).
RendererPlan planRenderer(const std::string& videoDriver, const char* renderDriver,
                          const char* framebufferAcceleration);

// Makes the window's renderer by the plan for the running video driver;
// nullptr with SDL's error when no renderer can be made.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

}  // namespace frontend
