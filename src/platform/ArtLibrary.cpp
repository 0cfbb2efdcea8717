#include "platform/ArtLibrary.h"

#include <algorithm>
#include <set>

#include "platform/ArtParser.h"
#include "platform/EmbeddedArt.h"

namespace platform {

namespace {

// An empty file or symbol is left out: with file 'a' and symbol 'door' the text starts "art file
// 'a', symbol 'door': ", with the symbol alone "art symbol 'door': ".
std::string artMessage(const std::string& file, const std::string& symbol, const std::string& what) {
    std::string m = "art";
    if (!file.empty()) m += " file '" + file + "'";
    if (!symbol.empty()) m += (file.empty() ? " symbol '" : ", symbol '") + symbol + "'";
    return m + ": " + what;
}

}  // namespace

ArtError::ArtError(const std::string& file, const std::string& symbol, const std::string& what)
    : std::runtime_error(artMessage(file, symbol, what)), _file(file), _symbol(symbol) {}

// The pointers lead into the symbol's own frames, so they hold while it lives unchanged. With door
// and knob in frame 1 and knob and lamp in frame 2 the result is door, knob, lamp, with knob as
// frame 1 places it.
std::vector<const ChildPlacement*> firstPlacements(const Symbol& symbol) {
    std::vector<const ChildPlacement*> out;
    std::set<std::string> seen;
    for (const Frame& f : symbol.frames)
        for (const ChildPlacement& p : f.children)
            if (seen.insert(p.name).second) out.push_back(&p);
    return out;
}

ArtLibrary& ArtLibrary::shared() {
    static ArtLibrary library = [] {
        ArtLibrary lib;
        lib.addEmbedded();
        return lib;
    }();
    return library;
}

void ArtLibrary::addSource(const std::string& fileName, std::string text) {
    _bytesTotal += text.size();
    _pending.push_back({fileName, std::move(text)});
}

void ArtLibrary::addEmbedded() {
    for (const EmbeddedArtFile& f : embeddedArtFiles()) addSource(f.name, std::string(f.data, f.size));
}

bool ArtLibrary::loadStep() {
    if (_pending.empty()) return false;
    // The file leaves the queue and counts as loaded before it is parsed, so one that throws is
    // not tried again and the next call goes on with the file after it.
    Pending next = std::move(_pending.front());
    _pending.erase(_pending.begin());
    _bytesLoaded += next.text.size();
    parseFile(next.file, next.text);
    // Children may show symbols of files parsed later, so they are checked last.
    if (_pending.empty()) {
        auto errors = referenceErrors();
        if (!errors.empty()) throw errors.front();
    }
    return true;
}

void ArtLibrary::loadAll() {
    while (loadStep()) {}
}

void ArtLibrary::parseFile(const std::string& fileName, const std::string& text) {
    std::vector<Symbol> parsed = parseArtFile(fileName, text);
    // All or nothing: a file with an error adds no symbol.
    for (const Symbol& s : parsed) {
        auto it = _symbols.find(s.name);
        if (it != _symbols.end()) throw ArtError(fileName, s.name, "already defined in '" + it->second.file + "'");
    }
    for (Symbol& s : parsed) {
        std::string name = s.name;
        _symbols.emplace(std::move(name), std::move(s));
    }
}

const Symbol& ArtLibrary::symbol(const std::string& name) const {
    ArtNeeds& needs = ArtNeeds::instance();
    if (needs.recording()) needs.require({name, {}, {}, 0});
    auto it = _symbols.find(name);
    if (it != _symbols.end()) return it->second;
    if (!needs.recording()) throw ArtError("", name, "no such symbol in the art");
    // Kept apart from _symbols, so hasSymbol() and ArtNeeds::check() still find the name missing.
    // Map nodes stay put, so the reference holds until clear().
    Symbol& standIn = _standIns[name];
    standIn.name = name;
    return standIn;
}

std::vector<ArtError> ArtLibrary::referenceErrors() const {
    std::vector<ArtError> errors;
    for (auto& [name, s] : _symbols)
        for (const ChildPlacement* p : firstPlacements(s))
            if (!hasSymbol(p->symbol))
                errors.emplace_back(s.file, name, "child '" + p->name + "' shows unknown symbol '" + p->symbol + "'");

    // A symbol inside itself would make an endless clip tree.
    std::map<std::string, int> state;  // 1 while on the path, 2 once done
    std::vector<std::string> path;
    auto visit = [&](auto& self, const std::string& name) -> void {
        state[name] = 1;
        path.push_back(name);
        for (const ChildPlacement* p : firstPlacements(_symbols.at(name))) {
            // Reported above already, and _symbols.at() would throw on it.
            if (!hasSymbol(p->symbol)) continue;
            int st = state[p->symbol];
            if (st == 1) {
                std::string loop;
                // With a path of a, b, c and c showing b, the text starts at b: "b > c > b".
                for (auto it = std::find(path.begin(), path.end(), p->symbol); it != path.end(); ++it)
                    loop += *it + " > ";
                const Symbol& s = _symbols.at(p->symbol);
                errors.emplace_back(s.file, s.name, "contains itself: " + loop + p->symbol);
            } else if (st == 0) {
                self(self, p->symbol);
            }
        }
        path.pop_back();
        state[name] = 2;
    };
    for (auto& [name, s] : _symbols)
        if (state[name] == 0) visit(visit, name);
    return errors;
}

namespace {

// On entry inside holds the symbols from the root down to the parent. Meeting s among them means
// the recursion would not end; this is tested here too because a clip can be built before
// loadStep() has reached its final check.
std::unique_ptr<Clip> build(const ArtLibrary& lib, const Symbol& s, const std::string& name,
                            std::vector<const Symbol*>& inside) {
    auto loopStart = std::find(inside.begin(), inside.end(), &s);
    if (loopStart != inside.end()) {
        std::string loop;
        for (auto it = loopStart; it != inside.end(); ++it) loop += (*it)->name + " > ";
        throw ArtError(s.file, s.name, "contains itself: " + loop + s.name);
    }
    auto clip = std::make_unique<Clip>(name, &s);
    if (s.tapTransparent) clip->setTapEnabled(false);
    inside.push_back(&s);
    for (const ChildPlacement* p : firstPlacements(s)) {
        // Looked up in the map and not through symbol(), which would record it as a name the code
        // asks for.
        auto shown = lib.symbols().find(p->symbol);
        std::unique_ptr<Clip> child;
        if (shown != lib.symbols().end()) {
            child = build(lib, shown->second, p->name, inside);
        } else if (ArtNeeds::instance().recording()) {
            // A reference error of the art's own, reported as such; the build goes on.
            child = std::make_unique<Clip>(p->name);
        } else {
            throw ArtError(s.file, s.name, "child '" + p->name + "' shows unknown symbol '" + p->symbol + "'");
        }
        // A child first placed in a later frame is built now as well, with the position and look
        // it has there.
        child->placeFromTimeline(p->x, p->y, p->scale);
        child->setAlpha(p->alpha);
        child->setVisible(p->visible);
        child->markTimelineChild();
        clip->addChild(std::move(child));
    }
    inside.pop_back();
    return clip;
}

}  // namespace

std::unique_ptr<Clip> ArtLibrary::instantiate(const std::string& symbolName, const std::string& instanceName) const {
    std::vector<const Symbol*> inside;
    return build(*this, symbol(symbolName), instanceName, inside);
}

void ArtLibrary::clear() {
    _pending.clear();
    _symbols.clear();
    _standIns.clear();
    _bytesLoaded = _bytesTotal = 0;
}

}  // namespace platform
