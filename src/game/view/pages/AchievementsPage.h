#pragma once
// The game services' achievements screen: the 24 with their names and which
// are unlocked, over the current page. A tap or the back key closes it.
#include <vector>

#include "framework/view/BasePopup.h"
#include "platform/LocalGameServices.h"

class AchievementsPage : public BasePopup, public BackKeyTarget {
public:
    inline static const std::string SYMBOL = "AchievementsPage";
    inline static const std::string PAGE_ID = "achievements";
    static constexpr int ROWS = 24;
    // Row frames: 1 locked, 2 unlocked.
    static constexpr int FRAME_LOCKED = 1;
    static constexpr int FRAME_UNLOCKED = 2;

    AchievementsPage();

    // Fills the rows; rows past the entries are hidden.
    void showEntries(const std::vector<platform::AchievementEntry>& entries);
    void changeLanguage(unsigned newLanguageid) override;
    void goBack() override { signalOnShouldClose.dispatch(); }

    platform::Clip* title;
    platform::Clip* row(int index) const;  // 1 to ROWS

    platform::Signal<> signalOnShouldClose;

private:
    void onTap(platform::Clip* target);
    // Each row's name in the current language.
    void writeNames();

    std::vector<platform::AchievementEntry> _entries;
    unsigned _languageIndex = 0;
};
