/*
 * Runs a stage in an SDL window. Each pass of run() sleeps until an event or the stage's next
 * step, handles the events, advances the stage by the time gone, and draws if something is new.
 * handle() does no drawing itself: it passes input to the stage and sets _redraw, _mouseMoved or
 * _quit, which run() acts on later in the pass. When a screenshot is asked for, each shown frame
 * is also copied, and the last copy is written when the loop ends.
 */
#include "frontend/App.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "frontend/Letterbox.h"
#include "frontend/Renderer.h"
#include "frontend/WindowRenderer.h"

namespace frontend {

namespace {
// The screenshot was asked for on the command line: a failure is said there
// whatever the debug setting, since the run then ends with status 1.
void say(const std::string& what) { std::fprintf(stderr, "orvenne: screenshot: %s\n", what.c_str()); }
}  // namespace

// Acquires SDL, the window, the SDL renderer and then the Renderer. A constructor that throws gets
// no destructor call, so the window and renderer failures undo the earlier steps by hand.
App::App(platform::Stage& stage, AppOptions options) : _stage(stage), _options(std::move(options)) {
    // The Android back key arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    _window = SDL_CreateWindow("orvenne", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, platform::Stage::kWidth,
                               platform::Stage::kHeight, SDL_WINDOW_RESIZABLE);
    if (!_window) {
        // Copied before the cleanup, since later SDL calls may change or clear the error text.
        std::string err = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open the window: " + err);
    }
    _sdl = createWindowRenderer(_window);
    if (!_sdl) {
        std::string err = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_Quit();
        throw std::runtime_error("cannot draw into the window: " + err);
    }
    // Everything is drawn at the window's own pixel size, so the render
    // quality the game asks for (low while in the background) changes nothing
    // here and is left unused.
    _renderer = std::make_unique<Renderer>(_sdl);
    _arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    _hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

// Releases in reverse order of need: what depends on the SDL renderer goes before it, the renderer
// before its window, and SDL itself last.
App::~App() {
    _renderer.reset();  // its textures belong to the SDL renderer
    if (_lastFrame) SDL_FreeSurface(_lastFrame);
    if (_hand) SDL_FreeCursor(_hand);
    if (_arrow) SDL_FreeCursor(_arrow);
    SDL_DestroyRenderer(_sdl);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

// Returns the process status: 0, or 1 when a screenshot was asked for and could not be saved.
int App::run() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    const std::int64_t startFrame = _stage.frameCount();
    bool first = true;
    while (!_quit) {
        // Sleep until an event comes or the stage's next step is due.
        const std::int64_t dueUs = _stage.nextFrameDueUs() - _stage.nowUs();
        // The time already spent since the last advance is taken off the wait: a step due in 33 ms
        // with 10 ms gone leaves 23.
        const Uint64 sinceLast = SDL_GetPerformanceCounter() - last;
        const double waitMs =
            static_cast<double>(dueUs) / 1000.0 - static_cast<double>(sinceLast) * 1000.0 / static_cast<double>(freq);
        SDL_Event e;
        // The first pass does not sleep, so the first picture is not delayed. Rounding up matters
        // because the timeout is in whole milliseconds: 0.4 would become 0, and the loop would
        // spin until the step was due.
        if (!first && waitMs > 0 && SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(waitMs))) == 1) handle(e);
        first = false;
        while (!_quit && SDL_PollEvent(&e)) handle(e);
        // Checked before advancing and again after it, since events and stage steps can both ask
        // for the exit; nothing more is drawn then.
        if (_quit || _stage.lifecycle().exitRequested()) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsedMs = static_cast<double>(now - last) * 1000.0 / static_cast<double>(freq);
        last = now;
        // After a long stall the stage moves by at most kMaxStepMs. The rest is dropped, not
        // caught up later, because last has already moved to now.
        _stage.advance(std::min(elapsedMs, kMaxStepMs));
        if (_stage.lifecycle().exitRequested()) break;

        const bool changed = _stage.changeCount() != _drawnChanges;
        // A change of the stage can put something else under a mouse that has not moved, so either
        // one calls for a new hit test.
        if (changed || _mouseMoved) updateCursor();
        _mouseMoved = false;
        updateIdleMode();
        // At most one drawing per stage step, and only of something new.
        if ((changed || _redraw) && (_draws == 0 || _stage.frameCount() != _drawnFrame)) {
            // Noted before drawing, and even when drawFrame() finds nothing to show, so that the
            // same change is not tried again on each pass.
            _drawnChanges = _stage.changeCount();
            _drawnFrame = _stage.frameCount();
            // The window asked: the whole picture again, and shown.
            if (_redraw) _renderer->invalidate();
            _redraw = false;
            // Shown only when the picture changed (an animation off screen changes the stage only).
            if (_renderer->drawFrame(_stage)) {
                ++_draws;
                // Read before present(), as the back buffer's content is undefined afterwards.
                if (!_options.screenshot.empty()) capture();
                _renderer->present();
            }
        }

        // Counts stage steps since run() began, not drawings, so a still picture also reaches the
        // limit; 0 or less means no limit.
        if (_options.frames > 0 && _stage.frameCount() - startFrame >= _options.frames) break;
    }
    // The || binds tighter than the ?:, so this reads as (no screenshot wanted, or saved) ? 0 : 1.
    return _options.screenshot.empty() || saveScreenshot() ? 0 : 1;
}

// Called for each event from run(), both the one that ended the sleep and those still queued.
void App::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setFocus(true);
                    _redraw = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    setFocus(false);
                    _redraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    _redraw = true;
                    break;
                case SDL_WINDOWEVENT_ENTER:
                    _mouseInside = true;
                    _mouseMoved = true;
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    _mouseInside = false;
                    _mouseMoved = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:  // every texture is gone with the device
            _renderer->texturesLost();
            _redraw = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            _redraw = true;
            break;
        case SDL_KEYDOWN:
            // Repeats are ignored, so a key held down counts as one back.
            if (!e.key.repeat &&
                (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                _stage.backKey();
            break;
        case SDL_MOUSEMOTION:
            _mouseInside = true;
            _mouseMoved = true;
            _mouseX = static_cast<float>(e.motion.x);
            _mouseY = static_cast<float>(e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            _mouseX = static_cast<float>(e.button.x);
            _mouseY = static_cast<float>(e.button.y);
            int w = 0, h = 0;
            // Mouse positions are in window units, so the fit uses the window's size; the
            // renderer's output size can differ on high-density displays.
            SDL_GetWindowSize(_window, &w, &h);
            // Empty when the point lies outside the design area.
            auto p = Letterbox::fit(w, h).designPointAt(_mouseX, _mouseY);
            // A click is a press and a release, both on the design area.
            if (e.type == SDL_MOUSEBUTTONDOWN)
                _pressInside = p.has_value();
            else if (_pressInside && p)
                _stage.tapAt(p->x, p->y);
            // Cleared at each left release, wherever it lands, so a later release needs a press of
            // its own to count as a tap.
            if (e.type == SDL_MOUSEBUTTONUP) _pressInside = false;
            break;
        }
        default:
            break;
    }
    // A back key, tap or focus handler may have asked for the exit; setting _quit here keeps the
    // events still queued from reaching the stage.
    if (_stage.lifecycle().exitRequested()) _quit = true;
}

// Dispatches only on a real change, so repeated focus events do not activate or deactivate the
// game twice.
void App::setFocus(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    platform::Lifecycle& life = _stage.lifecycle();
    if (focused)
        _stage.runEvent("activate", [&life] { life.signalOnActivate.dispatch(); });
    else
        _stage.runEvent("deactivate", [&life] { life.signalOnDeactivate.dispatch(); });
}

// Shows the hand over a clip that takes taps and the arrow elsewhere, including outside the design
// area. SDL is called only when the choice differs from _handShown.
void App::updateCursor() {
    bool hand = false;
    if (_mouseInside) {
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        if (auto p = Letterbox::fit(w, h).designPointAt(_mouseX, _mouseY)) {
            platform::Clip* hit = _stage.hitTest(p->x, p->y);
            hand = hit && hit->takesTaps();
        }
    }
    if (hand == _handShown) return;
    _handShown = hand;
    // A system cursor that could not be created is null; the current one then stays.
    if (SDL_Cursor* c = hand ? _hand : _arrow) SDL_SetCursor(c);
}

// Lets the screen saver follow the stage's wish. It runs on every pass that advances the stage, so
// the last value is kept and SDL is called only on a change.
void App::updateIdleMode() {
    const int allowed = _stage.lifecycle().idleAllowed() ? 1 : 0;
    if (allowed == _idleAllowed) return;
    _idleAllowed = allowed;
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

// Copies the frame just drawn into _lastFrame, which is reused while the output size stays the
// same and made anew after a resize.
void App::capture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_sdl, &w, &h);
    if (_lastFrame && (_lastFrame->w != w || _lastFrame->h != h)) {
        SDL_FreeSurface(_lastFrame);
        _lastFrame = nullptr;
    }
    if (!_lastFrame) _lastFrame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!_lastFrame ||
        SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_RGB888, _lastFrame->pixels, _lastFrame->pitch) != 0) {
        // Said once, not at every frame. The flag is never cleared here, so one failed read makes
        // saveScreenshot() fail even if later frames could be read.
        if (!_captureFailed) say(std::string("cannot read the frame: ") + SDL_GetError());
        _captureFailed = true;
    }
}

// Runs after the loop. _lastFrame is null when no frame was shown, for example when the program
// was closed before its first drawing.
bool App::saveScreenshot() {
    if (!_lastFrame || _captureFailed) {
        say("no frame to save in " + _options.screenshot);
        return false;
    }
    if (SDL_SaveBMP(_lastFrame, _options.screenshot.c_str()) != 0) {
        say("cannot write " + _options.screenshot + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace frontend
