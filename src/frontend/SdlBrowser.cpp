/*
 * Hands an address to SDL; a failure is only logged, not reported to the caller.
 */
#include "frontend/SdlBrowser.h"

#include <SDL.h>

#include "platform/Debug.h"

namespace frontend {

void SdlBrowser::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) platform::debugLine("browser: cannot open " + url + ": " + SDL_GetError());
}

}  // namespace frontend
