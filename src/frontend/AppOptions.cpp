/*
 * Fills an AppOptions from argv in one pass from left to right and throws std::invalid_argument at
 * the first argument it cannot use.
 */
#include "frontend/AppOptions.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace frontend {

namespace {
const char* const kUsage = "usage: orvenne [--frames N] [--screenshot file.bmp] [--debug]";
}

AppOptions parseAppOptions(int argc, const char* const* argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Checked before a branch takes the value with ++i, so argv[++i] stays below argc.
        if ((arg == "--frames" || arg == "--screenshot") && i + 1 >= argc)
            throw std::invalid_argument(std::string(arg) + " needs a value; " + kUsage);
        if (arg == "--frames") {
            std::string_view v = argv[++i];
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            // from_chars stops without an error after the digits, so 12x is caught by the end
            // test; ec catches abc and values too big for int. 0 is refused because it stands for
            // running until closed.
            if (ec != std::errc() || end != v.data() + v.size() || o.frames <= 0)
                throw std::invalid_argument("--frames wants a positive whole number, not '" + std::string(v) + "'");
        } else if (arg == "--screenshot") {
            o.screenshot = argv[++i];
            if (o.screenshot.empty()) throw std::invalid_argument("--screenshot needs a file name, not an empty one");
        } else if (arg == "--debug") {
            o.debug = true;
        } else {
            throw std::invalid_argument("unknown option '" + std::string(arg) + "'; " + kUsage);
        }
    }
    return o;
}

}  // namespace frontend
