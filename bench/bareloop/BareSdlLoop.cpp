// The least a window can cost: the game's window and renderer, woken at the
// stage's pace, clearing and showing an empty frame at each wake. Run beside
// the game to read its idle cost as a ratio.
// With --save FILE, each click (its release) writes FILE's bytes again the
// way the game saves (a temporary file, synced, renamed, the folder synced):
// the least a tap that saves can cost in a window. The window then waits on
// its events alone and presents only its first frame, as a still game does.
// Usage: bare_sdl_loop [--frames N] [--save FILE]   (N wakes, then quits; 0 runs until closed)
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool rawSave(const std::string& file, const std::string& bytes) {
    const std::string tmp = file + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    ok = ok && ::rename(tmp.c_str(), file.c_str()) == 0;
    const std::string dir = file.find('/') == std::string::npos ? "." : file.substr(0, file.rfind('/'));
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 0;
    std::string saveFile, saveBytes;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::strtol(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--save") == 0) {
            saveFile = argv[i + 1];
            std::ostringstream text;
            text << std::ifstream(saveFile, std::ios::binary).rdbuf();
            saveBytes = text.str();
        }
    }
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
        const bool still = n > 0 && !saveFile.empty();
        bool got = (still && SDL_WaitEvent(&e) == 1) ||
                   (due > now && SDL_WaitEventTimeout(&e, static_cast<int>((due - now) * 1000 / freq) + 1) == 1) ||
                   SDL_PollEvent(&e) == 1;
        for (; got; got = SDL_PollEvent(&e) == 1) {
            quit = quit || e.type == SDL_QUIT;
            if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && !saveFile.empty() &&
                !rawSave(saveFile, saveBytes))
                std::fprintf(stderr, "cannot write %s\n", saveFile.c_str());
        }
        if (still) continue;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
