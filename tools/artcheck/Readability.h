#pragma once
// Whether a player can read the art: every text fits its box at its size and
// breaks no word, no two texts and no text and arrow overlap, no outline runs
// through a label and labels keep apart, an arrow's label names the view it
// leads to, a state that draws nothing shows
// none of its children, text on the panel and the text box stands out from
// what is under it, and no two carried objects share a drawing. Checked per
// symbol, per labelled state and per language, from the art alone.
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ArtLibrary.h"

namespace artcheck {

struct TextSize {
    float w = 0, h = 0;
};

// The size a text draws at, broken into lines no wider than wrapWidth; also
// the width of its widest word, which no breaking can narrow.
struct TextMetrics {
    TextSize drawn;
    float widestWord = 0;
};
using MeasureText = std::function<TextMetrics(const std::string& text, float size, bool bold, float wrapWidth)>;

// A rough measure for when no font can be opened: DejaVu Sans averages a
// little over half its size per letter.
TextMetrics estimateText(const std::string& text, float size, bool bold, float wrapWidth);

// A state of a symbol the code can show: each label, the first frame when no
// label is on it, and each frame its timeline stops on.
struct State {
    std::string name;  // the label, or "frame N"
    int frame = 0;     // 0-based
};
std::vector<State> statesOf(const platform::Symbol& s);
// Those a clip rests in: with stops, the states on a stop (a door's "closing",
// which its timeline plays on from, is a moment of the way between two).
std::vector<State> restingStatesOf(const platform::Symbol& s);

struct ReadabilityReport {
    std::vector<std::string> problems;
    std::size_t symbols = 0, states = 0, texts = 0;
};

// Symbols of the files named in `skipFiles` are left out. `arrowDestinations`
// gives each arrow's symbol the symbol of the view it leads to.
ReadabilityReport checkReadability(const platform::ArtLibrary& lib, const MeasureText& measure,
                                   const std::set<std::string>& skipFiles,
                                   const std::map<std::string, std::string>& arrowDestinations = {});

// The children of a view placed hidden that the code shows with its objects
// in these frames (0-based, by instance name; the first when not given): one
// inside an object in an open state (a key in its drawer), one inside nothing.
std::set<std::string> hiddenShownAt(const platform::ArtLibrary& lib, const platform::Symbol& view,
                                    const std::map<std::string, int>& frames);

// The contrast ratio of two colours, from 1 to 21.
double contrastRatio(platform::Color a, platform::Color b);

}  // namespace artcheck
