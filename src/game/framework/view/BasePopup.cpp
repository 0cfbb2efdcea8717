/*
 * Marks the page as an overlay during construction, before a derived class's override of
 * setAsOverlay can take part.
 */
#include "framework/view/BasePopup.h"

BasePopup::BasePopup(std::string pageId, const platform::Symbol* symbol) : BasePage(std::move(pageId), symbol) {
    setIsOverlay(true);
}
