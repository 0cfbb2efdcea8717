#pragma once
// Small stand-ins for the game screen's art, built in code: the actions
// panel with its seven buttons, the text box, and objects with frames and
// labels of the test's choosing. Symbols live in the holder, which must
// outlive the clips made from it.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ArtTypes.h"
#include "platform/Clip.h"
#include "support/SymbolBuilder.h"

namespace testsupport {

// The 66 ids a carried object can bear, base ids then state ids.
inline const std::vector<std::string>& carriedIds() {
    static const std::vector<std::string> ids = {
        "champagne",      "cork",        "gum",         "spine",        "straw",      "magnet",       "rings",
        "tape",           "silverpaint", "mirror1",     "mirror2",      "mirror3",    "feather",      "frozenbread",
        "crumbs",         "cheese",      "lens",        "springkey",    "summerkey",  "fallkey",      "winterkey",
        "violet",         "leaf",        "icicle",      "extinguisher", "cockroach",  "pokerchips",   "doll",
        "knife",          "strap",       "clockkey",    "scale",        "mallet",     "spoon",        "coke",
        "bakingsoda",     "vinegar",     "plate",       "deodorant",    "skull",      "china",        "snake",
        "matchbox",       "peg",         "book1",       "book2",        "crosswords", "kitchenkey",   "roomkey",
        "toiletkey",      "closetkey",   "balconykey",  "hairpin",      "adaptor",    "smallsafekey", "champagneopened",
        "champagneshook", "strawloaded", "chain",       "chainmagnet",  "bread",      "leafdry",      "dollnude",
        "strapfixed",     "plateshiny",  "flamethrower"};
    return ids;
}

class GameScreenArt {
public:
    // A symbol of `frames` frames, each drawing the rectangle, with labels.
    const platform::Symbol* object(const std::string& name, int frames, const std::map<std::string, int>& labels,
                                   platform::Shape shape = rect(0, 0, 50, 50)) {
        platform::Symbol& s = _symbols.emplace_back(symbolWithFrames(name, frames, shape));
        s.labels = labels;
        return &s;
    }

    // The panel clip: seven 55 x 58 buttons down the right edge, as the art
    // places them.
    std::unique_ptr<platform::Clip> actionsPanel() {
        const platform::Shape face = rect(0, 0, 55, 58);
        const platform::Symbol* verb = object("VerbButton", 2, {{"unselected", 1}, {"selected", 2}}, face);
        const platform::Symbol* bag = object("BagButton", 2, {{"closed", 1}, {"opened", 2}}, face);
        const platform::Symbol* settings = object("SettingsButton", 1, {{"unselected", 1}}, face);
        std::map<std::string, int> itemLabels{{"none", 1}};
        for (std::size_t i = 0; i < carriedIds().size(); ++i) itemLabels[carriedIds()[i]] = static_cast<int>(i) + 2;
        const platform::Symbol* items =
            object("Items", static_cast<int>(itemLabels.size()), itemLabels, rect(0, 0, 40, 40));

        auto panel = std::make_unique<platform::Clip>("actionsPanel");
        const char* names[] = {"lookButton", "takeButton", "useButton",     "talkButton",
                               "itemButton", "bagButton",  "settingsButton"};
        for (int i = 0; i < 7; ++i) {
            std::string n = names[i];
            const platform::Symbol* sym = n == "bagButton" ? bag : n == "settingsButton" ? settings : verb;
            platform::Clip* b = panel->add(std::make_unique<platform::Clip>(n, sym));
            b->setPosition(735, 6.0f + 67.0f * static_cast<float>(i));
            if (n == "itemButton") b->add(std::make_unique<platform::Clip>("items", items))->setPosition(7, 9);
        }
        return panel;
    }

    // The text box clip with its `messageBox` field.
    std::unique_ptr<platform::Clip> textBox() {
        platform::Symbol& field = _symbols.emplace_back();
        field.name = "MessageBox";
        field.frames.resize(1);
        field.textField =
            platform::TextFieldSpec{700, 60, 16, {255, 255, 255, 255}, platform::TextAlign::Left, false, true};
        auto box = std::make_unique<platform::Clip>("gameTextBox", object("GameTextBox", 1, {}, rect(0, 0, 702, 64)));
        box->add(std::make_unique<platform::Clip>("messageBox", &field));
        return box;
    }

private:
    std::deque<platform::Symbol> _symbols;  // stable addresses
};

}  // namespace testsupport
