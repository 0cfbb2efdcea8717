/*
 * Swaps pages in two steps: a swap stores the target's index and extra values and asks the current
 * page to disappear, and that page's signal then makes the stored target appear. Overlays sit in
 * the same list as pages and are tracked by a separate index, with a stack for nested ones. The
 * list holds plain pointers and deletes none of them.
 */
#include "framework/control/PageManager.h"

#include <stdexcept>

#include "framework/view/BasePopup.h"
#include "platform/Stage.h"

PageManager::PageManager() {
    platform::Stage::current().lifecycle().signalOnBackKey.add(this, &PageManager::backButtonHandler);
}

PageManager::~PageManager() {
    // The stage may already be gone at shutdown, so it is looked up only while it exists.
    if (platform::Stage::exists())
        platform::Stage::current().lifecycle().signalOnBackKey.remove(this, &PageManager::backButtonHandler);
}

void PageManager::addPage(BasePage* newPage) { _allPages.push_back(newPage); }

void PageManager::addOverlay(BasePopup* newOverlay) { _allPages.push_back(newOverlay); }

unsigned PageManager::getPageIndex(const std::string& pageId) const {
    for (unsigned i = 0; i < _allPages.size(); ++i)
        if (_allPages[i]->pageId() == pageId) return i;
    throw std::runtime_error("Page id " + pageId + " not found as a registered page!");
}

BasePage* PageManager::currentPage() const {
    return _currentPageIndex < _allPages.size() ? _allPages[_currentPageIndex] : nullptr;
}

void PageManager::pageSwap(const std::string& newPageId, const PageParams& extra) {
    // An unknown id throws here, before any state changes. A swap during a fade overwrites the
    // target, so the last one wins.
    _nextPageIndex = getPageIndex(newPageId);
    _newPageParams = extra;
    currentPageDisappear();
}

void PageManager::pageAppear(const std::string& pageId) { pageAppearIndex(getPageIndex(pageId)); }

void PageManager::currentPageDisappear() {
    BasePage* current = currentPage();
    if (!current) return;
    // A second swap during the fade finds the listener already there.
    current->signalOnDisappeared.addOnce(this, &PageManager::onPageDisappeared);
    current->disappear();
}

void PageManager::onPageDisappeared(const std::string& pageId) {
    signalOnPageDisappeared.dispatch(pageId);
    // NO_PAGE_PENDING (99) counts as nothing pending only while the list holds at most 99 entries.
    if (_nextPageIndex >= _allPages.size()) return;  // nothing pending
    pageAppearIndex(_nextPageIndex);
}

void PageManager::pageAppearIndex(unsigned pageIndex) {
    BasePage* page = _allPages.at(pageIndex);
    page->setIsOverlay(false);
    // Both indexes are settled before appear(), so code it triggers already sees the new current
    // page.
    _currentPageIndex = pageIndex;
    _nextPageIndex = NO_PAGE_PENDING;
    page->signalOnAppeared.addOnce(this, &PageManager::onPageAppeared);
    page->appear(_newPageParams);
}

void PageManager::onPageAppeared(const std::string& pageId) { signalOnPageAppeared.dispatch(pageId); }

void PageManager::showPageAsOverlay(const std::string& newPageId) {
    unsigned index = getPageIndex(newPageId);
    // The stack starts with the -1 of no overlay: opening index 3, then 5, stacks -1 and 3, and
    // closing twice returns to 3, then -1.
    _overlayIndexStack.push(_currentOverlayIndex);
    _currentOverlayIndex = static_cast<int>(index);
    BasePage* page = _allPages[index];
    page->setIsOverlay(true);
    page->appear();
}

void PageManager::closeOverlay() {
    if (_currentOverlayIndex < 0) return;
    _allPages[static_cast<unsigned>(_currentOverlayIndex)]->disappear();
    if (_overlayIndexStack.empty()) {
        _currentOverlayIndex = -1;
    } else {
        _currentOverlayIndex = _overlayIndexStack.top();
        _overlayIndexStack.pop();
    }
}

void PageManager::backButtonHandler() { goBack(); }

void PageManager::goBack() {
    // Before any page exists, and on a page without a back operation, the
    // key is taken and nothing happens.
    BasePage* page = _currentOverlayIndex >= 0 ? _allPages[static_cast<unsigned>(_currentOverlayIndex)] : currentPage();
    // The cast gives null for a null page too.
    if (auto* target = dynamic_cast<BackKeyTarget*>(page)) target->goBack();
}

void PageManager::changeLanguage(unsigned newLanguageId) {
    for (BasePage* page : _allPages) page->changeLanguage(newLanguageId);
}

void PageManager::resetAll() {
    for (BasePage* page : _allPages) page->resetPage();
}
