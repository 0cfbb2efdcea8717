#include <algorithm>

#include "platform/ArtLibrary.h"

namespace platform {

namespace {

// Whether the symbol places the path of instance names ("door/knob" or
// "door.knob"), following each step into the symbol that child shows.
bool placesPath(const ArtLibrary& lib, const Symbol& root, const std::string& path) {
    const Symbol* at = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/.", start);
        std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? path.size() + 1 : end + 1;
        if (step.empty()) continue;
        if (!at) return false;  // the step before shows a symbol the art lacks
        auto placements = firstPlacements(*at);
        auto it = std::find_if(placements.begin(), placements.end(),
                               [&](const ChildPlacement* p) { return p->name == step; });
        if (it == placements.end()) return false;
        at = lib.hasSymbol((*it)->symbol) ? &lib.symbol((*it)->symbol) : nullptr;
    }
    return true;
}

}  // namespace

ArtNeeds& ArtNeeds::instance() {
    static ArtNeeds needs;
    return needs;
}

void ArtNeeds::require(ArtNeed need) { _needs.push_back(std::move(need)); }

void ArtNeeds::needLabels(const Clip& clip, std::initializer_list<const char*> labels, int minFrames) {
    ArtNeeds& needs = instance();
    if (!needs._recording || !clip.symbol()) return;
    needs.require({clip.symbol()->name, {}, std::vector<std::string>(labels.begin(), labels.end()), minFrames});
}

std::vector<std::string> ArtNeeds::check(const ArtLibrary& lib) const {
    std::vector<std::string> lines;
    auto report = [&](std::string line) {
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
    };
    for (const ArtNeed& need : _needs) {
        std::string who = "art: symbol '" + need.symbol + "'";
        if (!lib.hasSymbol(need.symbol)) {
            report(who + " missing");
            continue;
        }
        const Symbol& s = lib.symbol(need.symbol);
        for (const std::string& child : need.children)
            if (!placesPath(lib, s, child)) report(who + " lacks child '" + child + "'");
        for (const std::string& label : need.labels)
            if (!s.labels.count(label)) report(who + " lacks label '" + label + "'");
        if (s.totalFrames() < need.minFrames)
            report(who + " has " + std::to_string(s.totalFrames()) + " frames, needs " +
                   std::to_string(need.minFrames));
    }
    return lines;
}

}  // namespace platform
