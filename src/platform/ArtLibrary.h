#pragma once
// Parses the artwork data and builds clip trees from its symbols.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ArtNeeds.h"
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
    // The symbol the code asks for by name; throws ArtError when absent. While
    // the art's needs are recorded, the name is kept as one and an absent
    // symbol is an empty stand-in.
    const Symbol& symbol(const std::string& name) const;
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
    mutable std::map<std::string, Symbol> _standIns;
    std::size_t _bytesLoaded = 0, _bytesTotal = 0;
};

// The first placement of each instance name the symbol's frames place, in
// order of first appearance.
std::vector<const ChildPlacement*> firstPlacements(const Symbol& symbol);

}  // namespace platform
