// Draws every page and view of the art in each labelled state, in English and
// in Spanish, at 800 x 480 with the window's renderer and no window, into PNG
// files and one index.html to look at them all at once.
//   contactsheet [outdir]     (contact-sheet by default)
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Poses.h"
#include "Snapshot.h"
#include "platform/ArtLibrary.h"
#include "platform/Stage.h"

namespace {

// Turns the characters that mean something in HTML into entities. It goes byte by byte, so UTF-8
// letters pass through unchanged.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// A layer's title holds a slash, which would name a folder: GamePage/roomTable becomes
// GamePage-roomTable.
std::string fileStem(const std::string& title) {
    std::string out;
    for (char c : title) out += c == '/' ? '-' : c;
    return out;
}

struct Shot {
    std::string file;
    std::vector<std::string> shown;
};

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "contact-sheet";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::cerr << "contactsheet: cannot make " << out << ": " << ec.message() << "\n";
        return 1;
    }
    // No subsystem is asked for: drawing into a surface in memory needs neither video nor a
    // window.
    if (SDL_Init(0) != 0) {
        std::cerr << "contactsheet: " << SDL_GetError() << "\n";
        return 1;
    }
    int failures = 0, written = 0;
    {
        // The stage and the snapshot live in this inner block so that the surface and renderer are
        // released before SDL_Quit.
        platform::Stage stage;
        platform::ArtLibrary& lib = platform::ArtLibrary::shared();
        try {
            lib.loadAll();
        } catch (const platform::ArtError& e) {
            std::cerr << "contactsheet: " << e.what() << " (build/tools/artcheck tells more)\n";
            return 1;
        }
        contactsheet::Snapshot snapshot;
        std::ofstream index(out / "index.html");
        index << "<!doctype html>\n<meta charset=\"utf-8\">\n<title>Orvenne contact sheet</title>\n"
                 "<style>body{background:#222;color:#eee;font:13px sans-serif}"
                 "figure{display:inline-block;margin:6px;vertical-align:top;width:400px}"
                 "img{width:400px;border:1px solid #555}figcaption{font-size:11px;color:#bbb}"
                 "details{font-size:11px;color:#999}</style>\n<h1>Orvenne contact sheet</h1>\n";
        for (const contactsheet::Subject& subject : contactsheet::subjectsOf(lib)) {
            index << "<h2>" << escaped(subject.title()) << "</h2>\n";
            for (int language : {1, 2}) {
                const char* lang = language == 2 ? "es" : "en";
                // The language is set twice over: here for texts that hold both languages, and
                // through pose for clips that have separate frames for each.
                stage.setCaptionLanguage(language);
                platform::Clip* clip = stage.root().addChild(contactsheet::build(lib, subject));
                std::vector<Shot> shots;
                // Draws the stage as it stands, writes the picture and moves the shot into the
                // list, so a caller must not use it afterwards. A failed write is reported and
                // counted, and the other pictures are still tried.
                auto take = [&](Shot& shot) {
                    snapshot.draw(stage);
                    std::string error;
                    if (!snapshot.writePng((out / shot.file).string(), error)) {
                        std::cerr << "contactsheet: " << shot.file << ": " << error << "\n";
                        ++failures;
                    }
                    ++written;
                    shots.push_back(std::move(shot));
                };
                // One step is assumed until pose has told the real number.
                int steps = 1;
                for (int step = 0; step < steps; ++step) {
                    Shot shot;
                    // The bound is taken anew from each pose, because a state can bring in
                    // children with more states of their own. If step 0 finds a clip with three
                    // states, steps 1 and 2 follow.
                    steps = contactsheet::pose(lib, *clip, subject, language, step, shot.shown);
                    // Files count steps from 1: the first English one of a room is
                    // GamePage-roomTable.1.en.png.
                    shot.file = fileStem(subject.title()) + "." + std::to_string(step + 1) + "." + lang + ".png";
                    take(shot);
                }
                stage.root().removeChild(clip);
                for (const contactsheet::Scene& scene : contactsheet::scenesOf(subject)) {
                    Shot shot;
                    // Each scene starts from a newly built clip, so nothing the steps or an
                    // earlier scene changed is carried over.
                    clip = stage.root().addChild(contactsheet::build(lib, subject));
                    contactsheet::pose(lib, *clip, subject, language, 0, shot.shown);
                    shot.shown.push_back(scene.name);
                    // The scene's word stands where the step number would, as in
                    // GamePage-roomTable.bottletaken.en.png, so the two kinds of file do not
                    // collide.
                    shot.file = fileStem(subject.title()) + "." + scene.name + "." + lang + ".png";
                    {
                        // The game's objects let go of the clip before it goes.
                        const std::shared_ptr<void> shown = scene.show(*clip);
                        take(shot);
                    }
                    stage.root().removeChild(clip);
                }
                for (std::size_t i = 0; i < shots.size(); ++i) {
                    // Scenes are numbered on after the steps: with two steps and one scene the
                    // captions run from 1 to 3 of 3.
                    index << "<figure><a href=\"" << shots[i].file << "\"><img loading=\"lazy\" src=\"" << shots[i].file
                          << "\"></a><figcaption>" << lang << ", step " << i + 1 << " of " << shots.size()
                          << "</figcaption>";
                    if (!shots[i].shown.empty()) {
                        index << "<details><summary>states</summary>";
                        for (const std::string& s : shots[i].shown) index << escaped(s) << "<br>";
                        index << "</details>";
                    }
                    index << "</figure>\n";
                }
            }
        }
    }
    SDL_Quit();
    std::cout << written << " pictures and index.html in " << out.string() << "\n";
    // Pictures that could not be written do not stop the run, but they make the exit code 1.
    return failures ? 1 : 0;
}
