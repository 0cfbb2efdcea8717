#pragma once
// What the code needs of the art: per symbol, children (a path of instance
// names), labels and a least number of frames. While recording, every child
// the code binds, every symbol it asks for by name and every label it goes to
// is kept here as it happens; tools/artcheck builds the game that way and
// checks the art against the result.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace platform {

class ArtLibrary;
class Clip;

struct ArtNeed {
    std::string symbol;
    std::vector<std::string> children;
    std::vector<std::string> labels;
    int minFrames = 0;
};

class ArtNeeds {
public:
    static ArtNeeds& instance();

    // Merges the need into what is already needed of its symbol.
    void require(const ArtNeed& need);
    // The labels (and the least number of frames) a class goes to on its clip,
    // declared where the class binds it. Kept only while instance() records.
    static void needLabels(const Clip& clip, std::initializer_list<const char*> labels, int minFrames = 0);
    static void needLabels(const Clip& clip, const std::vector<std::string>& labels, int minFrames = 0);

    // Where an arrow leads and which view shows a place, recorded where each
    // is built, so that a checker can read an arrow's label against the title
    // of the view it leads to.
    static void leadsTo(const Clip& arrow, const std::string& place);
    static void shows(const Clip& view, const std::string& place);
    // Each arrow's symbol and the symbol of the view it leads to.
    std::map<std::string, std::string> arrowDestinations() const;

    // Off by default, so the game pays nothing for it. While on, a child or a
    // symbol the art lacks is kept as a need and a stand-in takes its place,
    // so that one missing name hides none of the others.
    void setRecording(bool on) { _recording = on; }
    bool recording() const { return _recording; }
    void clear();

    // One entry per symbol, in the order first needed.
    const std::vector<ArtNeed>& all() const { return _needs; }
    // Each symbol, child, label and least frame count once.
    std::size_t count() const;
    // Every need the library does not meet, one line each, naming the symbol
    // and what it lacks.
    std::vector<std::string> check(const ArtLibrary& lib) const;

private:
    std::vector<ArtNeed> _needs;
    std::map<std::string, std::size_t> _bySymbol;
    std::map<std::string, std::string> _arrowPlaces;  // arrow symbol -> place
    std::map<std::string, std::string> _placeViews;   // place -> view symbol
    bool _recording = false;
};

}  // namespace platform
