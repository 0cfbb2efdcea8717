/*
 * Collects what the running code asks of the art and compares it with an ArtLibrary. The static
 * calls do nothing unless recording is on and the clip has a symbol to file the need under;
 * require() merges needs into one entry per symbol. check() reads those entries against the
 * library and arrowDestinations() joins the two place maps, so both are of use after the clips
 * have been built and bound.
 */
#include "platform/ArtNeeds.h"

#include <algorithm>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"

namespace platform {

namespace {

// Reads the map directly because ArtLibrary::symbol() would throw on an absent name or record it
// as a new need.
const Symbol* find(const ArtLibrary& lib, const std::string& name) {
    auto it = lib.symbols().find(name);
    return it == lib.symbols().end() ? nullptr : &it->second;
}

// Whether the symbol places the path of instance names ("door/knob" or
// "door.knob"), following each step into the symbol that child shows.
bool placesPath(const ArtLibrary& lib, const Symbol& root, const std::string& path) {
    const Symbol* at = &root;
    for (const std::string& step : Clip::splitPath(path)) {
        if (!at) return false;  // the step before shows a symbol the art lacks
        auto placements = firstPlacements(*at);
        auto it = std::find_if(placements.begin(), placements.end(),
                               [&](const ChildPlacement* p) { return p->name == step; });
        if (it == placements.end()) return false;
        // The last step needs its instance name alone: "door/knob" is met once door's symbol
        // places knob, even if knob's own symbol is absent.
        at = find(lib, (*it)->symbol);
    }
    return true;
}

void addOnce(std::vector<std::string>& to, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (std::find(to.begin(), to.end(), name) == to.end()) to.push_back(name);
}

}  // namespace

ArtNeeds& ArtNeeds::instance() {
    static ArtNeeds needs;
    return needs;
}

void ArtNeeds::require(const ArtNeed& need) {
    // The map keeps an index because a pointer would go stale as _needs grows. With two entries
    // present, a new symbol gets index 2, the slot filled next.
    auto [at, added] = _bySymbol.emplace(need.symbol, _needs.size());
    if (added) _needs.push_back({need.symbol, {}, {}, 0});
    ArtNeed& kept = _needs[at->second];
    addOnce(kept.children, need.children);
    addOnce(kept.labels, need.labels);
    kept.minFrames = std::max(kept.minFrames, need.minFrames);
}

void ArtNeeds::needLabels(const Clip& clip, std::initializer_list<const char*> labels, int minFrames) {
    needLabels(clip, std::vector<std::string>(labels.begin(), labels.end()), minFrames);
}

void ArtNeeds::needLabels(const Clip& clip, const std::vector<std::string>& labels, int minFrames) {
    ArtNeeds& needs = instance();
    if (!needs._recording || !clip.symbol()) return;
    needs.require({clip.symbol()->name, {}, labels, minFrames});
}

void ArtNeeds::leadsTo(const Clip& arrow, const std::string& place) {
    ArtNeeds& needs = instance();
    if (needs._recording && arrow.symbol()) needs._arrowPlaces[arrow.symbol()->name] = place;
}

void ArtNeeds::shows(const Clip& view, const std::string& place) {
    ArtNeeds& needs = instance();
    if (needs._recording && view.symbol()) needs._placeViews[place] = view.symbol()->name;
}

std::map<std::string, std::string> ArtNeeds::arrowDestinations() const {
    std::map<std::string, std::string> out;
    // Joined here and not while recording, as an arrow may be built before the view it leads to.
    // An arrow whose place no view shows is left out.
    for (auto& [arrow, place] : _arrowPlaces)
        if (auto view = _placeViews.find(place); view != _placeViews.end()) out[arrow] = view->second;
    return out;
}

void ArtNeeds::clear() {
    // _needs and _bySymbol must be emptied together, since _bySymbol holds indexes into _needs.
    // Recording stays on or off as it was.
    _needs.clear();
    _bySymbol.clear();
    _arrowPlaces.clear();
    _placeViews.clear();
}

std::size_t ArtNeeds::count() const {
    std::size_t n = 0;
    // A symbol with two children, one label and minFrames 3 counts 1 + 2 + 1 + 1 = 5; a minimum of
    // 1 or less adds nothing.
    for (const ArtNeed& need : _needs)
        n += 1 + need.children.size() + need.labels.size() + (need.minFrames > 1 ? 1 : 0);
    return n;
}

std::vector<std::string> ArtNeeds::check(const ArtLibrary& lib) const {
    std::vector<std::string> lines;
    for (const ArtNeed& need : _needs) {
        std::string who = "art: symbol '" + need.symbol + "'";
        const Symbol* s = find(lib, need.symbol);
        if (!s) {
            lines.push_back(who + " missing");
            continue;
        }
        for (const std::string& child : need.children)
            if (!placesPath(lib, *s, child)) lines.push_back(who + " lacks child '" + child + "'");
        for (const std::string& label : need.labels)
            if (!s->labels.count(label)) lines.push_back(who + " lacks label '" + label + "'");
        if (s->totalFrames() < need.minFrames)
            lines.push_back(who + " has " + std::to_string(s->totalFrames()) + " frames, needs " +
                            std::to_string(need.minFrames));
    }
    return lines;
}

}  // namespace platform
