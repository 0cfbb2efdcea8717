#pragma once
// A full-screen page: fades in and out and offers hooks for the pages built
// on it. A new page is invisible at opacity 0.
#include <string>
#include <vector>

#include "platform/Clip.h"
#include "platform/Signal.h"

class BaseTapButton;

// The extra values of a page request, handed to the next page's appear.
using PageParams = std::vector<std::string>;

class BasePage : public platform::Clip {
public:
    static constexpr double FADE_MS = 500;

    explicit BasePage(std::string pageId, const platform::Symbol* symbol = nullptr);
    ~BasePage() override;

    // Returns false when the page shows itself and calls onAppeared on its own.
    virtual bool customAppear(const PageParams& restParams);
    virtual void appear(const PageParams& restParams = {});
    // Enables the buttons given to switchedWithPage, in that order.
    virtual void enable();
    virtual void resetPage() {}
    // Returns false when the page hides itself and calls onDisappeared on its own.
    virtual bool customDisappear(const PageParams& restParams);
    virtual void disappear(const PageParams& restParams = {});
    virtual void disable();
    // The language index: 1 English, 2 Spanish.
    virtual void changeLanguage(unsigned newLanguageid) { (void)newLanguageid; }

    const std::string& pageId() const { return _pageId; }
    bool isOverlay() const { return _isOverlay; }
    void setIsOverlay(bool value);
    virtual void setAsPage() {}
    virtual void setAsOverlay() {}

    platform::Signal<const std::string&> signalOnAppeared;
    platform::Signal<const std::string&> signalOnDisappeared;
    platform::Signal<const std::string&, const PageParams&> signalOnShouldSwapToPage;

protected:
    virtual void onAppeared();
    virtual void onDisappeared();
    // Asks for another page.
    void swapTo(const std::string& pageId, const PageParams& extra = {});
    // Disables the page first, so that no tap lands while it fades out.
    void leaveFor(const std::string& pageId, const PageParams& extra = {});
    // A button that answers only while the page is enabled; one the page
    // leaves out answers whenever the page shows.
    template <class B>
    B* switchedWithPage(B* button) {
        _switched.push_back(button);
        return button;
    }

private:
    std::string _pageId;
    bool _isOverlay = false;
    std::vector<BaseTapButton*> _switched;
};

// Pages that answer the back key. The page manager asks the current page for
// this; a page without it ignores the key.
class BackKeyTarget {
public:
    virtual ~BackKeyTarget() = default;
    virtual void goBack() = 0;
};
