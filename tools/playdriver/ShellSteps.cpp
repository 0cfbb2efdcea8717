/*
 * Registers the steps that run the whole game headless, from its first page on, and check what a
 * player would see. Each step finds the running game through a pointer kept in the driver's state,
 * and fails when there is none, except the step that starts it. Time passes for the game in the
 * starting and waiting loops, which advance the stage 50 ms at a time, so the durations reported
 * are stage time, not clock time. Restarting swaps the session and the stage but keeps the store
 * folder, which lives as long as the process.
 */
#include "playdriver/ShellSteps.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "OrvenneMain.h"
#include "config/GameServicesSettings.h"
#include "framework/control/PageManager.h"
#include "framework/ui/BaseTapButton.h"
#include "framework/ui/OnOffMultilanguageButton.h"
#include "platform/Browser.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalStore.h"
#include "platform/Tween.h"
#include "playdriver/Driver.h"

namespace playdriver {

namespace {

// One store folder for the whole run of the driver, so that a restart finds
// what the game saved; it goes when the driver ends.
class PlayStore {
public:
    // The first call creates the folder and points the game's data directory at it; later calls
    // return the same path. It must therefore run before anything opens the store.
    static const std::filesystem::path& dir() {
        static PlayStore store;
        return store._dir;
    }
    ~PlayStore() {
        // The error code keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

private:
    PlayStore() {
        std::random_device rd;
        _dir = std::filesystem::temp_directory_path() / ("orvenne-play-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_dir);
        ::setenv("ORVENNE_DATA_DIR", _dir.c_str(), 1);
    }
    std::filesystem::path _dir;
};

// The addresses the game opens, said as they are opened.
class SayingBrowser : public platform::Browser {
public:
    explicit SayingBrowser(Driver& d) : _driver(d) {}
    void openUrl(const std::string& url) override {
        opened.push_back(url);
        _driver.say("opens " + url);
    }
    // Belongs to one session, so a restart begins with an empty list.
    std::vector<std::string> opened;

private:
    Driver& _driver;
};

struct Session;

// The driver's game, while one runs.
struct Started {
    // Not owned: the driver keeps the session alive. Null before the first start and during a
    // restart.
    Session* session = nullptr;
};

// The game with what it uses. The game leaves the stage before the services
// it listens to go; a driver that goes takes its game along.
struct Session {
    Session(Driver& d) : browser(d), stage(&d.stage()), started(d.state<Started>()) {}
    // This body runs before the members are destroyed, so the services and the browser still exist
    // while the game is removed. The pointer is cleared only if it still names this session, so
    // that an old one going late cannot wipe out its successor.
    ~Session() {
        if (game) stage->root().removeChild(game);
        if (started.session == this) started.session = nullptr;
    }
    platform::LocalGameServices services{GameServicesSettings::achievementList()};
    SayingBrowser browser;
    platform::Stage* stage;
    Started& started;
    OrvenneMain* game = nullptr;
};

// A session whose game was never set, because starting it threw, counts as not started.
Session& session(Driver& d) {
    Session* s = d.state<Started>().session;
    if (!s || !s->game) throw StepFailure("the game has not started: use start first");
    return *s;
}

OrvenneMain& game(Driver& d) { return *session(d).game; }

// Empty until the display is built and a page is current.
std::string currentPageId(Driver& d) {
    PageManager* pages = game(d).pageManager();
    BasePage* page = pages ? pages->currentPage() : nullptr;
    return game(d).displayBuilt() && page ? page->pageId() : "";
}

// The current page, shown and no longer moving or fading.
bool settledOn(Driver& d, const std::string& pageId) {
    if (currentPageId(d) != pageId) return false;
    PageManager* pages = game(d).pageManager();
    BasePage* page = pages->currentPage();
    // All three must hold: no page change pending, the page visible, and no tween running on it.
    return pages->nextPageIndex() == PageManager::NO_PAGE_PENDING && page->visible() &&
           !platform::Tweens::isTweening(page);
}

// The order matters: the folder comes before the services, and the session is published before the
// loop, because game() looks it up there.
void startGame(Driver& d) {
    PlayStore::dir();
    Session* s = d.keep(std::make_unique<Session>(d));
    d.state<Started>().session = s;
    s->game = &OrvenneMain::startOn(d.stage().root(), std::make_unique<OrvenneMain>(s->services, s->browser));
    double waited = 0;
    // Passing the current page's own id asks only whether that page, whichever it is, has settled.
    while (!game(d).displayBuilt() || !settledOn(d, currentPageId(d))) {
        if (waited >= 20000) throw StepFailure("no page settled within 20 s of the start");
        d.stage().advance(50);
        waited += 50;
    }
    d.say("first page " + currentPageId(d) + " after " + Driver::formatNumber(waited) + " ms");
}

void start(Driver& d, const StepArgs& a) {
    a.expectCount(0, 0, "start");
    if (d.state<Started>().session) throw StepFailure("the game has started already: use restart");
    startGame(d);
}

void restart(Driver& d, const StepArgs& a) {
    a.expectCount(0, 0, "restart");
    // Called only for its failure when no game is running.
    game(d);
    d.state<Started>().session = nullptr;
    d.restartStage();
    startGame(d);
}

void press(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "press PAGE/BUTTON");
    platform::Clip* c = game(d).findPath(a.text(0));
    if (!c) throw StepFailure("no button at " + a.text(0) + " in the game");
    // Two unrelated button types carry an enabled flag, so both are tried. A clip that is neither
    // goes straight on to the tap.
    auto* tapButton = dynamic_cast<BaseTapButton*>(c);
    auto* toggle = dynamic_cast<OnOffMultilanguageButton*>(c);
    if ((tapButton && !tapButton->enabled()) || (toggle && !toggle->enabled()))
        throw StepFailure(Driver::pathOf(*c) + " is disabled", a.text(0));
    platform::Point p;
    if (!d.stage().findTapPoint(c, p))
        throw StepFailure("cannot press " + Driver::pathOf(*c) + ": nothing of it can be tapped", a.text(0));
    d.say("press " + Driver::pathOf(*c) + " at (" + Driver::formatNumber(p.x) + ", " + Driver::formatNumber(p.y) + ")");
    // The tap goes through the stage at a point found to reach the clip, so a covered button fails
    // above instead of being pressed.
    d.stage().tapAt(p.x, p.y);
}

void waitPage(Driver& d, const StepArgs& a) {
    a.expectCount(1, 2, "wait-page PAGE [MAX_MS]");
    const double most = a.has(1) ? a.number(1) : 10000;
    double waited = 0;
    // The page is tested before the limit, so a limit of 0 still tests once. Limits round up to
    // the 50 ms step: with 120, the tests fall at 0, 50, 100 and 150, and the last one fails.
    while (!settledOn(d, a.text(0))) {
        if (waited >= most)
            throw StepFailure("page " + a.text(0) + " did not settle within " + Driver::formatNumber(most) +
                              " ms; the page is " + currentPageId(d));
        d.stage().advance(50);
        waited += 50;
    }
    d.say("page " + a.text(0) + " after " + Driver::formatNumber(waited) + " ms");
}

void expectPage(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "expect-page PAGE");
    // Looks at once, without waiting, and accepts a page that is still moving.
    const std::string now = currentPageId(d);
    if (now != a.text(0)) throw StepFailure("the page is " + (now.empty() ? std::string("none yet") : now));
}

void expectOpened(Driver& d, const StepArgs& a) {
    a.expectCount(1, 1, "expect-opened URL");
    const auto& opened = session(d).browser.opened;
    if (opened.empty()) throw StepFailure("no address was opened");
    if (opened.back() != a.text(0)) throw StepFailure("the last address opened is " + opened.back());
}

std::string joined(const std::set<std::string>& ids) {
    std::string s;
    for (const auto& id : ids) s += (s.empty() ? "" : " ") + id;
    return s.empty() ? "none" : s;
}

// The achievements asked for so far, over restarts, are exactly these; when
// the player is signed in, the provider holds exactly these unlocked, each
// once, however often the game asked.
void expectAchievements(Driver& d, const StepArgs& a) {
    Session& s = session(d);
    // As sets, neither the order of the words nor a repeated id matters.
    const std::set<std::string> want(a.words().begin(), a.words().end());
    const std::string prefix = "unlock achievement ";
    std::set<std::string> asked;
    for (const auto& l : d.debugLines())
        if (l.rfind(prefix, 0) == 0) asked.insert(l.substr(prefix.size()));
    if (asked != want) throw StepFailure("asked for: " + joined(asked));
    d.say(std::to_string(asked.size()) + " asked for");
    // The step passes here, since only the requests can be checked without a sign-in.
    if (!s.services.isSignedIn()) {
        d.say("not signed in: the provider was given none");
        return;
    }
    std::set<std::string> unlocked;
    for (const auto& e : s.services.entries())
        if (e.unlocked) unlocked.insert(e.id);
    if (unlocked != want) throw StepFailure("the provider holds unlocked: " + joined(unlocked));
    // The set above would hide an id stored twice, so the saved list is counted too: two entries
    // for one achievement give 2 against 1 and fail. A missing list counts as 0, which is right
    // when nothing is unlocked.
    auto store = platform::LocalStore::open(platform::LocalGameServices::kStoreName);
    const nlohmann::json* list = store->get("unlocked");
    const std::size_t kept = list && list->is_array() ? list->size() : 0;
    if (kept != unlocked.size())
        throw StepFailure("the provider keeps " + std::to_string(kept) + " unlocks for " +
                          std::to_string(unlocked.size()) + " achievements");
    d.say("the provider holds them unlocked, each once");
}

}  // namespace

void registerShellSteps(Driver& d) {
    d.registerStep("start", start);
    d.registerStep("restart", restart);
    d.registerStep("press", press);
    d.registerStep("wait-page", waitPage);
    d.registerStep("expect-page", expectPage);
    d.registerStep("expect-opened", expectOpened);
    d.registerStep("expect-achievements", expectAchievements);
}

}  // namespace playdriver
