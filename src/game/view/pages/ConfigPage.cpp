/*
 * Runs the settings page: language, hand, back and quit. Choices are only reported by signals; the
 * page shows a new language when changeLanguage() is called and a hand when showHandDexterity()
 * is. customAppear() remembers which page opened the settings, and that decides where back leads
 * and whether quit is offered.
 */
#include "view/pages/ConfigPage.h"

#include "framework/view/ArtBinding.h"
#include "model/PagesData.h"
#include "platform/ArtNeeds.h"

ConfigPage::ConfigPage(const GameConfig& config)
    : BasePage(PagesData::PAGEID_CONFIG, &artbinding::symbol(SYMBOL)), _pageToGoBackTo(PagesData::PAGEID_MENU) {
    // Everything below finds its clips by name, so the children must exist first.
    artbinding::buildChildren(*this);
    title = child("title");
    languageTitle = child("languageTitle");
    // Frames 1 and 2: English and Spanish.
    for (platform::Clip* text : {title, languageTitle}) platform::ArtNeeds::needLabels(*text, {}, 2);
    languageEnglishButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "languageEnglishButton"));
    languageSpanishButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "languageSpanishButton"));
    handDexterityButton = artbinding::bind<HandDexterityButton>(*this, "handDexterityButton");
    // Not tied to the page's switching like its neighbours: enable() and disable() handle it,
    // because it works only when the settings were opened from the game.
    quitGameButton = artbinding::bind<BaseTextButton>(*this, "quitGameButton");
    backButton = switchedWithPage(artbinding::bind<BaseTapButton>(*this, "backButton"));

    // The current language is marked on its button, as the hand on its toggle.
    for (platform::Clip* button : {languageEnglishButton, languageSpanishButton})
        platform::ArtNeeds::needLabels(*button, {LABEL_SELECTED, LABEL_UNSELECTED});

    // The language index doubles as the frame number of both titles.
    const int frame = static_cast<int>(config.languageIndex());
    title->gotoAndStop(frame);
    languageTitle->gotoAndStop(frame);
    showLanguage(config.languageIndex());

    languageEnglishButton->signalOnClicked.add(this, &ConfigPage::onEnglish);
    languageSpanishButton->signalOnClicked.add(this, &ConfigPage::onSpanish);
    handDexterityButton->signalOnToggledOn.add(this, &ConfigPage::onRightHanded);
    handDexterityButton->signalOnToggledOff.add(this, &ConfigPage::onLeftHanded);
    backButton->signalOnClicked.add(this, &ConfigPage::onBack);
    quitGameButton->signalOnClicked.add(this, &ConfigPage::onQuit);
}

bool ConfigPage::customAppear(const PageParams& restParams) {
    // Only the two pages that open the settings are places to go back to.
    const bool known = !restParams.empty() &&
                       (restParams.front() == PagesData::PAGEID_MENU || restParams.front() == PagesData::PAGEID_GAME);
    // The emptiness check comes first because an empty list has no front to read. No parameter, or
    // a page other than these two, falls back to the menu.
    _pageToGoBackTo = known ? restParams.front() : PagesData::PAGEID_MENU;
    // Opened from the game, quit is shown; opened from the menu, there is no game to quit and it
    // is hidden.
    quitGameButton->setVisible(_pageToGoBackTo != PagesData::PAGEID_MENU);
    return true;
}

void ConfigPage::enable() {
    BasePage::enable();
    // The stored page is either the menu or the game, so this condition agrees with the visibility
    // set in customAppear(): a hidden quit button isn't enabled. It also means customAppear() has
    // to run before enable() for the choice to be current.
    if (_pageToGoBackTo == PagesData::PAGEID_GAME) quitGameButton->enable();
}

void ConfigPage::disable() {
    BasePage::disable();
    // Needs no condition, as quit must be off whichever page opened the settings.
    quitGameButton->disable();
}

void ConfigPage::changeLanguage(unsigned newLanguageid) {
    title->gotoAndStop(static_cast<int>(newLanguageid));
    languageTitle->gotoAndStop(static_cast<int>(newLanguageid));
    quitGameButton->changeLanguage(newLanguageid);
    handDexterityButton->changeLanguage(newLanguageid);
    // Moves the selected mark too, so the buttons follow the language in use and not merely the
    // last click.
    showLanguage(newLanguageid);
}

void ConfigPage::showLanguage(unsigned languageIndex) {
    // The two buttons are tested separately: index 1 or 2 selects one and clears the other, and an
    // index that matches neither clears both.
    languageEnglishButton->gotoAndStop(languageIndex == GameConfig::LANGUAGE_INDEX_ENGLISH ? LABEL_SELECTED
                                                                                           : LABEL_UNSELECTED);
    languageSpanishButton->gotoAndStop(languageIndex == GameConfig::LANGUAGE_INDEX_SPANISH ? LABEL_SELECTED
                                                                                           : LABEL_UNSELECTED);
}

void ConfigPage::goBack() { onBack(); }

void ConfigPage::showHandDexterity(const std::string& handDexterityId) {
    // On means right-handed. Only the left-handed id turns the toggle off, so an unknown id shows
    // as right-handed.
    handDexterityButton->setState(handDexterityId != GameConfig::HANDDEXTERITY_ID_LEFTHANDED);
}

// Clicking only reports the wish; the marks stay as they are until changeLanguage() is called.
void ConfigPage::onEnglish() { signalOnLanguageChanged.dispatch(GameConfig::LANGUAGE_INDEX_ENGLISH); }

void ConfigPage::onSpanish() { signalOnLanguageChanged.dispatch(GameConfig::LANGUAGE_INDEX_SPANISH); }

void ConfigPage::onRightHanded() { signalOnHandDexterityChanged.dispatch(GameConfig::HANDDEXTERITY_ID_RIGHTHANDED); }

void ConfigPage::onLeftHanded() { signalOnHandDexterityChanged.dispatch(GameConfig::HANDDEXTERITY_ID_LEFTHANDED); }

// Serves both the back button and the back key, and returns to the page stored by customAppear().
void ConfigPage::onBack() { leaveFor(_pageToGoBackTo); }

// Goes to the menu even when the settings were opened from the game, which is what sets quit apart
// from back.
void ConfigPage::onQuit() { leaveFor(PagesData::PAGEID_MENU); }
