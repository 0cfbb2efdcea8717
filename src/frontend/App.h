#pragma once
// The window and its loop: SDL events become taps, the back key and
// activate/deactivate on the stage; then the stage's clock moves by the real
// time gone, and the frame is drawn and shown when it shows something new
// (or the window asks for it), at most once per stage step.
#include <cstdint>
#include <memory>

#include "frontend/AppOptions.h"
#include "platform/Stage.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Cursor;
union SDL_Event;

namespace frontend {

class Renderer;

class App {
public:
    // Opens the window (800x480, resizable); throws std::runtime_error when it cannot.
    explicit App(platform::Stage& stage, AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs until the window is closed, the game leaves or the frame count is
    // reached. 0, or 1 when the screenshot could not be written.
    int run();
    SDL_Window* window() const { return _window; }
    // Whether the hand cursor shows (the clip under the mouse takes taps).
    bool handCursorShown() const { return _handShown; }
    // How many frames have been drawn and shown (a stage change the picture does not show is not one).
    int draws() const { return _draws; }

    // Time steps longer than this (a stall, a debugger stop) count as this much.
    static constexpr double kMaxStepMs = 100;

private:
    void handle(const SDL_Event& e);
    void setFocus(bool focused);
    void updateCursor();
    void updateIdleMode();
    void capture();
    bool saveScreenshot();

    platform::Stage& _stage;
    AppOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<Renderer> _renderer;
    SDL_Cursor* _arrow = nullptr;
    SDL_Cursor* _hand = nullptr;
    bool _handShown = false;
    bool _quit = false;
    bool _focused = false;
    int _idleAllowed = -1;  // what SDL was last told; -1 before the first frame
    bool _mouseInside = false;
    bool _pressInside = false;
    float _mouseX = 0, _mouseY = 0;
    SDL_Surface* _lastFrame = nullptr;
    bool _captureFailed = false;
    bool _mouseMoved = false;
    bool _redraw = true;  // the window asked to be drawn again
    int _draws = 0;
    std::uint64_t _drawnChanges = 0;
    std::int64_t _drawnFrame = 0;
};

}  // namespace frontend
