#pragma once
// What the contact sheet shows: every page, and the game page once per view,
// overlay and layer it holds, each in every resting state the art checker
// reads (tools/artcheck/Readability.h). A shot's step k puts every clip of
// more than one state in its k-th state (its last when it has fewer), so a
// few shots of a view show each state of each of its objects; the checker
// reads a view at the same steps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"

namespace contactsheet {

// A page, or one layer of the game page ("" for a page of its own).
struct Subject {
    std::string symbol;
    std::string layer;
    std::string title() const { return layer.empty() ? symbol : symbol + "/" + layer; }
};

// Pages are the symbols no other symbol places (the shared parts aside); the
// game page gives one subject per layer it shows one at a time.
std::vector<Subject> subjectsOf(const platform::ArtLibrary& lib);

// The subject built from the art, other layers hidden, at step 0.
std::unique_ptr<platform::Clip> build(const platform::ArtLibrary& lib, const Subject& subject);

// Sets the clips of the subject's part to the step, in that language (1
// English, 2 Spanish: a clip drawn once per language shows that language's
// frames only); returns how many steps the part has (the most states of any
// of its clips). `shown` gets, for each clip still in a state of its own at
// this step, "path: state". A view's children placed hidden show as the art
// checker reads them (a key in its open drawer).
int pose(const platform::ArtLibrary& lib, platform::Clip& subject, const Subject& what, int language, int step,
         std::vector<std::string>& shown);

// What only the game's code shows, no label: a layer as the game's own classes
// leave it (the wall safe once opened). `show` makes it on a subject built and
// posed at step 0, and returns what must live until the picture is drawn.
struct Scene {
    std::string name;  // one word, for the file's name
    std::function<std::shared_ptr<void>(platform::Clip& subject)> show;
};
std::vector<Scene> scenesOf(const Subject& subject);

}  // namespace contactsheet
