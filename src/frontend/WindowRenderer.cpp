#include "frontend/WindowRenderer.h"

#include <SDL.h>

#include <strings.h>
#include <cstdlib>

#include "platform/Debug.h"

namespace frontend {

namespace {

bool isOff(const char* v) { return v && (*v == '0' || strcasecmp(v, "false") == 0); }

}  // namespace

RendererPlan planRenderer(const std::string& videoDriver, const char* renderDriver,
                          const char* framebufferAcceleration) {
    RendererPlan plan;
    if (renderDriver && *renderDriver) {
        plan.software = strcasecmp(renderDriver, "software") == 0;
    } else {
        // Drivers that show a window's own pixels without GL.
        plan.software =
            videoDriver == "x11" || videoDriver == "windows" || videoDriver == "dummy" || videoDriver == "offscreen";
    }
    plan.framebufferGl = plan.software && framebufferAcceleration && !isOff(framebufferAcceleration);
    return plan;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    const char* video = SDL_GetCurrentVideoDriver();
    const RendererPlan plan =
        planRenderer(video ? video : "", SDL_getenv("SDL_RENDER_DRIVER"), SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION"));
    SDL_Renderer* r = nullptr;
    if (plan.software) {
        // Set before the window's surface is first asked for: SDL decides its
        // framebuffer then, and would otherwise load GL just to probe it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, plan.framebufferGl ? "1" : "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    // Where the display has a refresh, presents wait for it; elsewhere the
    // stage's steps pace them.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_RendererInfo info{};
    if (r && SDL_GetRendererInfo(r, &info) == 0)
        platform::debugLine(std::string("render: ") + (info.name ? info.name : "?") + " renderer on " +
                            (video ? video : "?") +
                            (plan.software && !plan.framebufferGl ? ", no GL framebuffer" : ""));
    return r;
}

}  // namespace frontend
