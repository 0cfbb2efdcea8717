#pragma once
// The first page of a first run: English or Spanish, then the menu.
#include <memory>

#include "framework/model/SizeData.h"
#include "framework/ui/BaseTapButton.h"
#include "framework/view/BasePage.h"
#include "ui/NoticeLine.h"

class LanguageSelectionPage : public BasePage, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "LanguageSelectionPage";

    explicit LanguageSelectionPage(const SizeData& sizeData);

    // The back key does nothing here.
    void goBack() override {}

    BaseTapButton* englishButton;
    BaseTapButton* spanishButton;
    // In both languages: none is chosen yet.
    std::unique_ptr<NoticeLine> notice;

    platform::Signal<unsigned> signalOnLanguageSelected;

private:
    void onEnglish();
    void onSpanish();
    void choose(unsigned languageIndex);
};
