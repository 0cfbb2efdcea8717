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
    backButton = bindSwitched("backButton");
    BaseTextPage::changeLanguage(config.languageIndex());
    backButton->signalOnClicked.add(this, &BaseTextPage::goBack);
}

BaseTapButton* BaseTextPage::bindSwitched(const std::string& name) {
    BaseTapButton* button = artbinding::bind<BaseTapButton>(*this, name);
    _switched.push_back(button);
    return button;
}

void BaseTextPage::enable() {
    for (BaseTapButton* button : _switched) button->enable();
}

void BaseTextPage::disable() {
    for (BaseTapButton* button : _switched) button->disable();
}

void BaseTextPage::changeLanguage(unsigned newLanguageid) {
    title->gotoAndStop(static_cast<int>(newLanguageid));
    _text->gotoAndStop(static_cast<int>(newLanguageid));
}

void BaseTextPage::goBack() { leaveFor(PagesData::PAGEID_MENU); }
