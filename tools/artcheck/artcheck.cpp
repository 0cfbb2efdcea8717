// Checks the artwork against what the game's code needs of it.
//   artcheck              the art embedded in the program
//   artcheck FILE.json... those files instead
// Prints every parse error, every child showing an unknown symbol, every
// symbol inside itself and every unmet need; exits 1 if there is any.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ArtNeedsDeclared.h"
#include "platform/ArtLibrary.h"
#include "platform/EmbeddedArt.h"

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, std::string>> files;  // name, text
    int problems = 0;
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            if (!in) {
                std::cout << "art file '" << argv[i] << "': cannot be read\n";
                ++problems;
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

    // Each file on its own, so one broken file hides no error of another.
    platform::ArtLibrary lib;
    for (auto& [name, text] : files) {
        try {
            lib.parseFile(name, text);
        } catch (const platform::ArtError& e) {
            std::cout << e.what() << "\n";
            ++problems;
        }
    }
    for (const platform::ArtError& e : lib.referenceErrors()) {
        std::cout << e.what() << "\n";
        ++problems;
    }

    platform::ArtNeeds needs;
    game::declareAllArtNeeds(needs);
    for (const std::string& line : needs.check(lib)) {
        std::cout << line << "\n";
        ++problems;
    }

    std::cout << files.size() << " files, " << lib.symbols().size() << " symbols, " << needs.all().size() << " needs, "
              << problems << (problems == 1 ? " problem\n" : " problems\n");
    return problems ? 1 : 0;
}
