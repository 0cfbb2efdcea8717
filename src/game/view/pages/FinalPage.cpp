#include "view/pages/FinalPage.h"

#include "model/PagesData.h"

FinalPage::FinalPage(const GameConfig& config, platform::Browser& browser)
    : BaseLinksPage(PagesData::PAGEID_FINAL, SYMBOL, "finalText", config, browser), finalText(text()) {
    bird = std::make_unique<Item_Bird>(child("bird"));
    bird->flyStatic();
    // Not part of play: a tap on it reaches what lies beneath.
    bird->clip()->setTapEnabled(false);
}
