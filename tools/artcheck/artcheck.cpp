// Checks the artwork against what the game's code needs of it.
//   artcheck              the art embedded in the program
//   artcheck FILE.json... those files instead
// It builds the whole game headless on that art while the needs are recorded:
// every child the code binds, every symbol it asks for by name, every label it
// goes to and every need a class declares with ArtNeeds::needLabels. A name the
// art lacks gets a stand-in, so one missing name hides none of the others.
// Then checks that a player can read it (tools/artcheck/Readability.h).
// Prints every parse error, every child showing an unknown symbol, every
// symbol inside itself, whatever stopped the build and every unmet need;
// exits 1 if there is any.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "OrvenneMain.h"
#include "Readability.h"
#ifdef ARTCHECK_GAME_FONT
#include "FontMeasure.h"
#endif
#include "platform/ArtLibrary.h"
#include "platform/Browser.h"
#include "platform/EmbeddedArt.h"
#include "platform/RecordingGameServices.h"
#include "platform/Stage.h"

namespace {

// Art being redrawn right now, left out of the readability check until it
// lands. Empty this list as each file lands; it is the only one.
// One a line, so that each file landing takes out its own line.
// clang-format off
const std::set<std::string> kBeingRedrawn = {
};
// clang-format on

// The store the game opens at start lives in a folder of its own, gone at the end.
class TempDataDir {
public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvenne-artcheck-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
        ::setenv("ORVENNE_DATA_DIR", path.c_str(), 1);
    }
    ~TempDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Builds every page and view on a stage of its own; the lines are whatever
// stopped the build.
std::vector<std::string> buildGame() {
    TempDataDir data;
    platform::RecordingGameServices services;
    platform::RecordingBrowser browser;
    platform::Stage stage;
    std::vector<std::string> errors;
    try {
        OrvenneMain& game = OrvenneMain::startOn(stage.root(), std::make_unique<OrvenneMain>(services, browser));
        for (int i = 0; i < 400 && !game.displayBuilt() && stage.errors().empty(); ++i) stage.advance(50);
        if (!game.displayBuilt() && stage.errors().empty()) errors.push_back("the pages were never built");
    } catch (const std::exception& e) {
        errors.push_back(e.what());
    }
    for (const std::string& e : stage.errors()) errors.push_back(e);
    return errors;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, std::string>> files;  // name, text
    int problems = 0;
    auto problem = [&](const std::string& line) {
        std::cout << line << "\n";
        ++problems;
    };
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            if (!in) {
                problem("art file '" + std::string(argv[i]) + "': cannot be read");
                continue;
            }
            std::ostringstream text;
            text << in.rdbuf();
            std::string path = argv[i];
            auto slash = path.find_last_of('/');
            files.emplace_back(slash == std::string::npos ? path : path.substr(slash + 1), text.str());
        }
    } else {
        for (const platform::EmbeddedArtFile& f : platform::embeddedArtFiles())
            files.emplace_back(f.name, std::string(f.data, f.size));
    }

    // Each file on its own, so one broken file hides no error of another. The
    // game builds from the shared library, so that is the one filled.
    platform::ArtLibrary& lib = platform::ArtLibrary::shared();
    lib.clear();
    for (auto& [name, text] : files) {
        try {
            lib.parseFile(name, text);
        } catch (const platform::ArtError& e) {
            problem(e.what());
        }
    }
    for (const platform::ArtError& e : lib.referenceErrors()) problem(e.what());

    platform::ArtNeeds& needs = platform::ArtNeeds::instance();
    needs.setRecording(true);
    for (const std::string& e : buildGame()) problem("the game did not build: " + e);
    needs.setRecording(false);
    for (const std::string& line : needs.check(lib)) problem(line);

    artcheck::MeasureText measure;
#ifdef ARTCHECK_GAME_FONT
    measure = artcheck::gameFontMeasure();
#endif
    if (!measure) {
        std::cout << "no font to measure with: text sizes are estimated\n";
        measure = artcheck::estimateText;
    }
    const artcheck::ReadabilityReport readable =
        artcheck::checkReadability(lib, measure, kBeingRedrawn, needs.arrowDestinations());
    for (const std::string& line : readable.problems) problem(line);
    std::cout << "readability: " << readable.symbols << " symbols, " << readable.states << " states, " << readable.texts
              << " texts checked, " << kBeingRedrawn.size() << " files being redrawn left out\n";

    std::cout << files.size() << " files, " << lib.symbols().size() << " symbols, " << needs.count() << " needs, "
              << problems << (problems == 1 ? " problem\n" : " problems\n");
    return problems ? 1 : 0;
}
