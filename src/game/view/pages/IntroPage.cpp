/*
 * Sets up BaseStoryPage with the intro's page id, symbol and picture count.
 */
#include "view/pages/IntroPage.h"

#include "model/PagesData.h"

IntroPage::IntroPage(const SizeData&) : BaseStoryPage(PagesData::PAGEID_INTRO, SYMBOL, FRAMES_PER_LANGUAGE) {}
