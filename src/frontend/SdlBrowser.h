#pragma once
// Opens web addresses in the system's browser through SDL.
#include "platform/Browser.h"

namespace frontend {

class SdlBrowser : public platform::Browser {
public:
    void openUrl(const std::string& url) override;
};

}  // namespace frontend
