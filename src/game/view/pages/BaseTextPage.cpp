/*
 * Builds a page from its symbol, finds the title and the text named by the derived class, and
 * keeps both on the frame of the current language. The back button and the back key share
 * goBack().
 */
#include "view/pages/BaseTextPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/ArtNeeds.h"

BaseTextPage::BaseTextPage(std::string pageId, const std::string& symbolName, const std::string& textName,
                           const GameConfig& config)
    : BasePage(std::move(pageId), &artbinding::symbol(symbolName)) {
    artbinding::buildChildren(*this);
    title = child("title");
    _text = child(textName);
    // Frames 1 and 2: English and Spanish.
    for (platform::Clip* clip : {title, _text}) platform::ArtNeeds::needLabels(*clip, {}, 2);
    backButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "backButton"));
    // Comes after title and _text are set, since it moves both. The class is named because a
    // virtual call made in a constructor can't reach a derived override.
    BaseTextPage::changeLanguage(config.languageIndex());
    backButton->signalOnClicked.add(this, &BaseTextPage::goBack);
}

void BaseTextPage::changeLanguage(unsigned newLanguageid) {
    title->gotoAndStop(static_cast<int>(newLanguageid));
    _text->gotoAndStop(static_cast<int>(newLanguageid));
}

void BaseTextPage::goBack() { leaveFor(PagesData::PAGEID_MENU); }
