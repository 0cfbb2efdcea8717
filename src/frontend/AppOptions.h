#pragma once
// Command-line options of the executable; the window test uses them.
#include <string>

namespace frontend {

struct AppOptions {
    int frames = 0;          // quit after that many stage steps; 0 runs until closed
    std::string screenshot;  // BMP of the last frame, written on quitting
    bool debug = false;      // echo the debug lines to standard error
};

// Throws std::invalid_argument with a usage line for anything it does not know.
AppOptions parseAppOptions(int argc, const char* const* argv);

}  // namespace frontend
