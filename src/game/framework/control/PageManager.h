#pragma once
// Keeps the pages, swaps the current one for another (the leaving page fades
// out, then the next fades in), routes the back key to the current page and
// broadcasts a language change and a reset to every page.
#include <stack>
#include <string>
#include <vector>

#include "framework/view/BasePage.h"
#include "platform/Signal.h"

class BasePopup;

class PageManager {
public:
    static constexpr unsigned NO_PAGE_PENDING = 99;

    // Starts listening to the back key of the current stage.
    PageManager();
    ~PageManager();
    PageManager(const PageManager&) = delete;
    PageManager& operator=(const PageManager&) = delete;

    void addPage(BasePage* newPage);
    void addOverlay(BasePopup* newOverlay);

    // Hides the current page, then shows newPageId with the extra values.
    void pageSwap(const std::string& newPageId, const PageParams& extra = {});
    // Shows a page at once, hiding nothing.
    void pageAppear(const std::string& pageId);

    void showPageAsOverlay(const std::string& newPageId);
    void closeOverlay();
    void onOverlayHidden() {}

    void currentPageDisappear();
    // The back key's action.
    void goBack();

    void changeLanguage(unsigned newLanguageId);
    void resetAll();

    // Throws "Page id <id> not found as a registered page!".
    unsigned getPageIndex(const std::string& pageId) const;

    BasePage* currentPage() const;
    unsigned currentPageIndex() const { return _currentPageIndex; }
    unsigned nextPageIndex() const { return _nextPageIndex; }
    int currentOverlayIndex() const { return _currentOverlayIndex; }
    const std::vector<BasePage*>& pages() const { return _allPages; }

    platform::Signal<const std::string&> signalOnPageDisappeared;
    platform::Signal<const std::string&> signalOnPageAppeared;

private:
    void onPageDisappeared(const std::string& pageId);
    void pageAppearIndex(unsigned pageIndex);
    void onPageAppeared(const std::string& pageId);
    void backButtonHandler();

    std::vector<BasePage*> _allPages;
    unsigned _currentPageIndex = 0;
    unsigned _nextPageIndex = 0;
    PageParams _newPageParams;
    int _currentOverlayIndex = -1;
    std::stack<int> _overlayIndexStack;
};
