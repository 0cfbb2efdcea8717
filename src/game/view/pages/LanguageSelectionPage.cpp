/*
 * Turns a tap on one of two buttons into a language index and moves on to the menu. Both click
 * handlers meet in choose(), which disables the page, announces the index and then asks for the
 * swap.
 */
#include "view/pages/LanguageSelectionPage.h"

#include "config/GameConfig.h"
#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"

LanguageSelectionPage::LanguageSelectionPage(const SizeData&)
    : BasePage(PagesData::PAGEID_LANGUAGESELECTION, &artbinding::symbol(SYMBOL)) {
    artbinding::buildChildren(*this);
    englishButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "englishButton"));
    spanishButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "spanishButton"));
    notice = std::make_unique<NoticeLine>(*this);
    englishButton->signalOnClicked.add(this, &LanguageSelectionPage::onEnglish);
    spanishButton->signalOnClicked.add(this, &LanguageSelectionPage::onSpanish);
}

void LanguageSelectionPage::onEnglish() { choose(GameConfig::LANGUAGE_INDEX_ENGLISH); }

void LanguageSelectionPage::onSpanish() { choose(GameConfig::LANGUAGE_INDEX_SPANISH); }

void LanguageSelectionPage::choose(unsigned languageIndex) {
    disable();
    // Listeners are told the language before the menu is asked for, not after.
    signalOnLanguageSelected.dispatch(languageIndex);
    swapTo(PagesData::PAGEID_MENU);
}
