// The least a window can cost: the game's window and renderer, woken at the
// stage's pace, clearing and showing an empty frame at each wake. Run beside
// the game to read its idle cost as a ratio.
// Usage: bare_sdl_loop [--frames N]   (N wakes, then quits; 0 runs until closed)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    long frames = 0;
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) frames = std::strtol(argv[2], nullptr, 10);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    bool quit = false;
    for (long n = 0; !quit && (frames == 0 || n < frames); ++n) {
        // Wake at the n-th thirtieth of a second, or at an event.
        const Uint64 due = start + static_cast<Uint64>(n) * freq / 30;
        const Uint64 now = SDL_GetPerformanceCounter();
        SDL_Event e;
        if (due > now && SDL_WaitEventTimeout(&e, static_cast<int>((due - now) * 1000 / freq) + 1) == 1)
            quit = e.type == SDL_QUIT;
        while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
