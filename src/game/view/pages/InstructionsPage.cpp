#include "view/pages/InstructionsPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/ArtNeeds.h"

InstructionsPage::InstructionsPage(const GameConfig& config)
    : BasePage(PagesData::PAGEID_INSTRUCTIONS, &artbinding::symbol(SYMBOL)) {
    artbinding::buildChildren(*this);
    title = child("title");
    creditsText = child("creditsText");
    // Frames 1 and 2: English and Spanish.
    for (platform::Clip* text : {title, creditsText}) platform::ArtNeeds::needLabels(*text, {}, 2);
    backButton = artbinding::bind<BaseTapButton>(*this, "backButton");
    changeLanguage(config.languageIndex());
    backButton->signalOnClicked.add(this, &InstructionsPage::goBack);
}

void InstructionsPage::enable() { backButton->enable(); }

void InstructionsPage::disable() { backButton->disable(); }

void InstructionsPage::changeLanguage(unsigned newLanguageid) {
    title->gotoAndStop(static_cast<int>(newLanguageid));
    creditsText->gotoAndStop(static_cast<int>(newLanguageid));
}

void InstructionsPage::goBack() {
    disable();
    swapTo(PagesData::PAGEID_MENU);
}
