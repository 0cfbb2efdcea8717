#pragma once
// The art files of assets/art, carried inside the program.
#include <cstddef>
#include <vector>

namespace platform {

struct EmbeddedArtFile {
    const char* name;
    const char* data;
    std::size_t size;
};

const std::vector<EmbeddedArtFile>& embeddedArtFiles();

}  // namespace platform
