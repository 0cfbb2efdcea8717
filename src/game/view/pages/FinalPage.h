#pragma once
// The last page: a closing text, a bird flapping in place and the maker's pages.
#include <memory>

#include "view/items/BalconyItems.h"
#include "view/pages/BaseLinksPage.h"

class FinalPage : public BaseLinksPage {
public:
    inline static const std::string SYMBOL = "FinalPage";

    FinalPage(const GameConfig& config, platform::Browser& browser);

    platform::Clip* finalText;
    std::unique_ptr<Item_Bird> bird;
};
