/*
 * Runs a page through its life: appear shows it and fades it in, onAppeared reports and enables
 * the buttons; disappear disables them and fades out, onDisappeared hides and reports. The custom
 * hooks can replace either fade, and must then reach the closing step themselves.
 */
#include "framework/view/BasePage.h"

#include "framework/ui/BaseTapButton.h"
#include "platform/Tween.h"

BasePage::BasePage(std::string pageId, const platform::Symbol* symbol)
    : platform::Clip(pageId, symbol), _pageId(std::move(pageId)) {
    setVisible(false);
    setAlpha(0);
}

// The fades' completion callbacks hold this page's address and must not run once it is gone.
BasePage::~BasePage() { platform::Tweens::killTweensOf(this); }

bool BasePage::customAppear(const PageParams&) { return true; }

void BasePage::appear(const PageParams& restParams) {
    // Visible before the hook runs, so a page with its own entrance starts out shown.
    setVisible(true);
    if (customAppear(restParams))
        platform::Tweens::to(this, FADE_MS, {.alpha = 1.0f, .onComplete = [this] { onAppeared(); }});
}

void BasePage::onAppeared() {
    signalOnAppeared.dispatch(_pageId);
    enable();
}

void BasePage::enable() {
    for (BaseTapButton* button : _switched) button->enable();
}

void BasePage::disable() {
    for (BaseTapButton* button : _switched) button->disable();
}

bool BasePage::customDisappear(const PageParams&) { return true; }

void BasePage::disappear(const PageParams& restParams) {
    // Taps stop before the hook or the fade starts.
    disable();
    if (customDisappear(restParams))
        platform::Tweens::to(this, FADE_MS, {.alpha = 0.0f, .onComplete = [this] { onDisappeared(); }});
}

void BasePage::onDisappeared() {
    // Hidden before the report: the manager may show this very page again
    // from inside it, and it must stay shown then.
    setVisible(false);
    signalOnDisappeared.dispatch(_pageId);
}

// The matching hook runs on every call, even when the value stays the same.
void BasePage::setIsOverlay(bool value) {
    _isOverlay = value;
    if (value)
        setAsOverlay();
    else
        setAsPage();
}

void BasePage::swapTo(const std::string& pageId, const PageParams& extra) {
    signalOnShouldSwapToPage.dispatch(pageId, extra);
}

void BasePage::leaveFor(const std::string& pageId, const PageParams& extra) {
    disable();
    swapTo(pageId, extra);
}
