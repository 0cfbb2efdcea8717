#pragma once
// Records what the code needs of the art for as long as it lives, from an
// empty record, and leaves the recording off and empty behind it, so no
// other test of the process pays for it or sees it.
#include <string>

#include "platform/ArtLibrary.h"

namespace testsupport {

class RecordedArtNeeds {
public:
    RecordedArtNeeds() {
        needs().clear();
        needs().setRecording(true);
    }
    ~RecordedArtNeeds() {
        needs().setRecording(false);
        needs().clear();
    }
    RecordedArtNeeds(const RecordedArtNeeds&) = delete;
    RecordedArtNeeds& operator=(const RecordedArtNeeds&) = delete;

    static platform::ArtNeeds& needs() { return platform::ArtNeeds::instance(); }
    // Every unmet need against the library, one a line; "" when all are met.
    static std::string unmet(const platform::ArtLibrary& lib) {
        std::string out;
        for (const std::string& line : needs().check(lib)) out += line + "\n";
        return out;
    }
};

}  // namespace testsupport
