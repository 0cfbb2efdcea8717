#pragma once
// Parses the artwork data and builds clip trees from its symbols.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ArtTypes.h"
#include "platform/Clip.h"
#include "platform/Signal.h"

namespace platform {

// An error in the art: names the file, the symbol and what is wrong.
class ArtError : public std::runtime_error {
public:
    ArtError(const std::string& file, const std::string& symbol, const std::string& what);
    const std::string& file() const { return _file; }
    const std::string& symbolName() const { return _symbol; }

private:
    std::string _file, _symbol;
};

class ArtLibrary {
public:
    // The library of the embedded art; files are queued but not yet parsed.
    static ArtLibrary& shared();

    // Queues a file to parse (its text is copied).
    void addSource(const std::string& fileName, std::string text);
    // Queues every embedded file.
    void addEmbedded();
    // Parses the next queued file; false when nothing was left to parse.
    // Throws ArtError for an error in that file, and after the last file for
    // the first child that shows an unknown symbol or a symbol inside itself.
    bool loadStep();
    void loadAll();
    bool loaded() const { return _pending.empty(); }
    std::size_t bytesLoaded() const { return _bytesLoaded; }
    std::size_t bytesTotal() const { return _bytesTotal; }

    // Parses one file now; throws ArtError and then adds none of its symbols.
    void parseFile(const std::string& fileName, const std::string& text);
    // Every child showing an unknown symbol and every symbol inside itself.
    std::vector<ArtError> referenceErrors() const;

    bool hasSymbol(const std::string& name) const { return _symbols.count(name) != 0; }
    const Symbol& symbol(const std::string& name) const;  // throws ArtError
    const std::map<std::string, Symbol>& symbols() const { return _symbols; }

    // A clip tree of the symbol, with a child clip for every instance name its
    // frames place, stacked in the order the names first appear; each starts
    // where, and as, it is first placed. Throws ArtError.
    std::unique_ptr<Clip> instantiate(const std::string& symbolName, const std::string& instanceName = "") const;

    // Forgets everything; clips built before point at symbols no longer there.
    void clear();

private:
    struct Pending {
        std::string file;
        std::string text;
    };
    std::vector<Pending> _pending;
    std::map<std::string, Symbol> _symbols;
    std::size_t _bytesLoaded = 0, _bytesTotal = 0;
};

// The first placement of each instance name the symbol's frames place, in
// order of first appearance.
std::vector<const ChildPlacement*> firstPlacements(const Symbol& symbol);

// What the code needs of the art: per symbol, children (a path of instance
// names) and labels. Code declares its needs; tools/artcheck and a test check
// them against the library.
struct ArtNeed {
    std::string symbol;
    std::vector<std::string> children;
    std::vector<std::string> labels;
    int minFrames = 0;
};

class ArtNeeds {
public:
    static ArtNeeds& instance();
    void require(ArtNeed need);
    // The labels (and the least number of frames) a class goes to on its clip,
    // declared where the class binds it. Kept only while instance() records:
    // the art checker builds the game that way and checks the art against it.
    static void needLabels(const Clip& clip, std::initializer_list<const char*> labels, int minFrames = 0);
    void setRecording(bool on) { _recording = on; }
    bool recording() const { return _recording; }
    const std::vector<ArtNeed>& all() const { return _needs; }
    // Every need the library does not meet, one line each.
    std::vector<std::string> check(const ArtLibrary& lib) const;

private:
    std::vector<ArtNeed> _needs;
    bool _recording = false;
};

}  // namespace platform
