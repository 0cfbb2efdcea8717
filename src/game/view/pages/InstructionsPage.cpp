/*
 * Supplies BaseTextPage with the instructions' page id, symbol and text clip, then keeps that text
 * in creditsText.
 */
#include "view/pages/InstructionsPage.h"

#include "model/PagesData.h"

InstructionsPage::InstructionsPage(const GameConfig& config)
    : BaseTextPage(PagesData::PAGEID_INSTRUCTIONS, SYMBOL, "creditsText", config), creditsText(text()) {}
