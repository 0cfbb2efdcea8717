#pragma once
// Reads one art file (JSON, see assets/art/README.md) into its symbols.
#include <string>
#include <vector>

#include "platform/ArtTypes.h"

namespace platform {

// Every symbol of the file, each with its keyframes spread over its frames.
// Throws ArtError naming the file, the symbol and what is wrong.
std::vector<Symbol> parseArtFile(const std::string& fileName, const std::string& text);

}  // namespace platform
