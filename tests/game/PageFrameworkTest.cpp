// Pages fading in and out, the swaps between them, the overlay stack, the
// back key and the broadcasts of the page manager.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/control/PageManager.h"
#include "framework/view/BasePopup.h"
#include "platform/Stage.h"

namespace {

// The log of the running test. The pages know nothing of the fixture and reach its log through
// this pointer; while it is null, note does nothing.
std::vector<std::string>* g_log = nullptr;

void note(const std::string& what) {
    if (g_log) g_log->push_back(what);
}

// Writes the calls it gets from the framework to the log as "id:event", so a test can compare the
// order of calls across several pages with one list.
class TestPage : public BasePage {
public:
    explicit TestPage(const std::string& id) : BasePage(id) {}
    // True leaves the fade and the enabling to the base page. False takes them over: the page then
    // stays at alpha 0 and is not enabled until onAppeared is called.
    bool customAppear(const PageParams& p) override {
        appearedWith = p;
        note(pageId() + ":appear");
        return takeOverAppear ? false : true;
    }
    void enable() override {
        ++enables;
        note(pageId() + ":enable");
    }
    void disable() override {
        ++disables;
        note(pageId() + ":disable");
    }
    void resetPage() override { note(pageId() + ":reset"); }
    void changeLanguage(unsigned index) override { note(pageId() + ":lang" + std::to_string(index)); }
    using BasePage::onAppeared;

    PageParams appearedWith;
    bool takeOverAppear = false;
    int enables = 0, disables = 0;
};

// The back operation comes from a second base class, so a plain TestPage has none. The page
// "confirm" is one of those, for the test of a back key without a target.
class BackPage : public TestPage, public BackKeyTarget {
public:
    using TestPage::TestPage;
    void goBack() override { note(pageId() + ":back"); }
};

class PageFrameworkTest : public ::testing::Test {
protected:
    PageFrameworkTest() {
        g_log = &log;
        // The order of registration gives the indexes the tests use: language 0, menu 1, confirm
        // 2, credits 3.
        language = add<BackPage>("language");
        menu = add<BackPage>("menu");
        confirm = add<TestPage>("confirm");
        credits = add<BackPage>("credits");
        manager.signalOnPageAppeared.add([this](const std::string& id) { log.push_back("appeared:" + id); });
        manager.signalOnPageDisappeared.add([this](const std::string& id) { log.push_back("gone:" + id); });
    }
    // Runs before the members are destroyed, so a page that notes something while it goes away
    // finds no log instead of a destroyed one.
    ~PageFrameworkTest() override { g_log = nullptr; }

    template <class T>
    T* add(const std::string& id) {
        // The stage takes ownership of the page; the manager and the fixture keep plain pointers
        // to it.
        T* page = stage.root().add(std::make_unique<T>(id));
        manager.addPage(page);
        return page;
    }
    // Shows the menu as the first page and lets it finish appearing.
    void startOnMenu() {
        // Only the log is cleared afterwards. The counters go on, so the menu's enables already
        // stands at 1 when a test begins its own steps.
        manager.pageAppear("menu");
        stage.advance(500);
        log.clear();
    }

    platform::Stage stage;
    PageManager manager;
    std::vector<std::string> log;
    BackPage *language, *menu, *credits;
    TestPage* confirm;
};

TEST_F(PageFrameworkTest, ANewPageIsHiddenAndAppearingFadesItInBeforeItIsEnabled) {
    EXPECT_FALSE(menu->visible());
    EXPECT_EQ(menu->alpha(), 0);
    manager.pageAppear("menu");
    EXPECT_TRUE(menu->visible());
    EXPECT_EQ(menu->enables, 0);
    EXPECT_EQ(manager.currentPageIndex(), 1u);
    EXPECT_EQ(manager.nextPageIndex(), PageManager::NO_PAGE_PENDING);
    stage.advance(499);
    EXPECT_EQ(menu->enables, 0);
    EXPECT_LT(menu->alpha(), 1);
    stage.advance(1);
    EXPECT_EQ(menu->alpha(), 1);
    // customAppear runs as soon as the page is asked for. The signal and then enable follow only
    // when the fade ends at 500 ms.
    EXPECT_EQ(log, (std::vector<std::string>{"menu:appear", "appeared:menu", "menu:enable"}));
}

TEST_F(PageFrameworkTest, ASwapFadesTheOldPageOutThenTheNewOneInWithTheExtraValues) {
    startOnMenu();
    manager.pageSwap("credits", {"menu", "x"});
    EXPECT_EQ(log, std::vector<std::string>{"menu:disable"});  // disabled at once
    // The two fades run one after the other: the menu is visible up to 499 ms, the credits take
    // over at 500 and are opaque at 1000.
    stage.advance(499);
    EXPECT_TRUE(menu->visible());
    EXPECT_FALSE(credits->visible());
    stage.advance(1);
    EXPECT_FALSE(menu->visible());
    EXPECT_TRUE(credits->visible());
    EXPECT_EQ(manager.currentPageIndex(), 3u);
    stage.advance(500);
    EXPECT_EQ(credits->alpha(), 1);
    EXPECT_EQ(credits->appearedWith, (PageParams{"menu", "x"}));
    EXPECT_EQ(log, (std::vector<std::string>{"menu:disable", "gone:menu", "credits:appear", "appeared:credits",
                                             "credits:enable"}));
}

TEST_F(PageFrameworkTest, ASecondSwapDuringTheFadeShowsOnlyTheLastPageAskedForOnce) {
    startOnMenu();
    manager.pageSwap("credits", {"a"});
    // The second request comes in the middle of the menu's fade-out. It replaces the target and
    // its values but starts no second fade-out, so "gone:menu" is logged once.
    stage.advance(250);
    manager.pageSwap("language", {"b"});
    stage.advance(2000);
    EXPECT_FALSE(credits->visible());
    EXPECT_TRUE(language->visible());
    EXPECT_EQ(language->appearedWith, PageParams{"b"});
    EXPECT_EQ(std::count(log.begin(), log.end(), "language:appear"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "gone:menu"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "credits:appear"), 0);
}

TEST_F(PageFrameworkTest, ASwapToTheCurrentPageFadesItOutAndInAndLeavesItShown) {
    startOnMenu();
    manager.pageSwap("menu");
    stage.advance(500);
    EXPECT_TRUE(menu->visible());
    stage.advance(500);
    EXPECT_TRUE(menu->visible());
    EXPECT_EQ(menu->alpha(), 1);
    // Once from startOnMenu and once more after the swap, since a page that is swapped for itself
    // goes through the whole cycle.
    EXPECT_EQ(menu->enables, 2);
}

TEST_F(PageFrameworkTest, APageThatTakesOverItsAppearanceIsEnabledOnlyWhenItSaysSo) {
    startOnMenu();
    credits->takeOverAppear = true;
    manager.pageSwap("credits");
    stage.advance(2000);
    EXPECT_TRUE(credits->visible());
    EXPECT_EQ(credits->alpha(), 0);  // no fade of the base
    EXPECT_EQ(credits->enables, 0);
    // Enabling follows from this call itself; the clock does not move between it and the check.
    credits->onAppeared();
    EXPECT_EQ(credits->enables, 1);
    EXPECT_EQ(log.back(), "credits:enable");
}

TEST_F(PageFrameworkTest, AnUnknownPageIdIsAnErrorAndNothingMoves) {
    startOnMenu();
    try {
        manager.pageSwap("nowhere");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Page id nowhere not found as a registered page!");
    }
    EXPECT_THROW(manager.pageAppear("nowhere"), std::runtime_error);
    stage.advance(1000);
    EXPECT_TRUE(menu->visible());
    // An empty log shows that the menu was not even disabled: the unknown id raises before the
    // current page is touched.
    EXPECT_TRUE(log.empty());
}

TEST_F(PageFrameworkTest, BroadcastsReachEveryPageInRegistrationOrderShownOrNot) {
    // No page has appeared yet, so these calls reach pages that are all hidden.
    manager.changeLanguage(2);
    manager.resetAll();
    EXPECT_EQ(log, (std::vector<std::string>{"language:lang2", "menu:lang2", "confirm:lang2", "credits:lang2",
                                             "language:reset", "menu:reset", "confirm:reset", "credits:reset"}));
}

TEST_F(PageFrameworkTest, TheBackKeyGoesToTheCurrentPageEvenWhileItFadesOut) {
    startOnMenu();
    stage.backKey();
    manager.pageSwap("credits");
    stage.advance(250);
    stage.backKey();  // the menu is still current
    stage.advance(250);
    stage.backKey();  // now the credits are
    // The second "menu:back" comes at 250 ms, after the menu was disabled. "credits:back" comes at
    // 500 ms, before any "credits:enable": being current is enough, being enabled is not needed.
    EXPECT_EQ(log, (std::vector<std::string>{"menu:back", "menu:disable", "menu:back", "gone:menu", "credits:appear",
                                             "credits:back"}));
}

TEST_F(PageFrameworkTest, TheBackKeyDoesNothingBeforeAnyPageOrOnAPageWithoutABackOperation) {
    {
        platform::Stage bare;
        PageManager empty;
        bare.backKey();
        EXPECT_TRUE(bare.errors().empty());
    }

    manager.pageAppear("confirm");
    stage.backKey();
    EXPECT_TRUE(stage.errors().empty());
    // The page is current and the key was pressed, yet its appearance is all that is logged.
    EXPECT_EQ(log, std::vector<std::string>{"confirm:appear"});
}

class TestPopup : public BasePopup, public BackKeyTarget {
public:
    explicit TestPopup(const std::string& id) : BasePopup(id) {}
    void goBack() override { note(pageId() + ":back"); }
};

TEST_F(PageFrameworkTest, OverlaysStackOverTheCurrentPageAndTakeTheBackKey) {
    auto* first = stage.root().add(std::make_unique<TestPopup>("first"));
    auto* second = stage.root().add(std::make_unique<TestPopup>("second"));
    EXPECT_TRUE(first->isOverlay());
    manager.addOverlay(first);
    manager.addOverlay(second);
    // The popups are registered by now, and startOnMenu clears the log, so only what follows is
    // compared.
    startOnMenu();

    manager.showPageAsOverlay("first");
    manager.showPageAsOverlay("second");
    // Overlays share one numbering with the pages: after the four pages the first popup has index
    // 4 and the second 5. With no overlay open the index is -1.
    EXPECT_EQ(manager.currentOverlayIndex(), 5);
    stage.backKey();
    // Only the topmost overlay hears the key; neither the popup below it nor the menu does.
    EXPECT_EQ(log, std::vector<std::string>{"second:back"});

    // The index changes at once, without waiting for the overlay to fade out.
    manager.closeOverlay();
    EXPECT_EQ(manager.currentOverlayIndex(), 4);
    manager.closeOverlay();
    EXPECT_EQ(manager.currentOverlayIndex(), -1);
    manager.closeOverlay();  // none left: nothing happens
    stage.advance(1000);
    EXPECT_FALSE(first->visible());
    EXPECT_FALSE(second->visible());
    EXPECT_TRUE(menu->visible());
    // Opening and closing overlays leaves the current page alone: the menu is still index 1.
    EXPECT_EQ(manager.currentPageIndex(), 1u);
}

}  // namespace
