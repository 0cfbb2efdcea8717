/*
 * Shows the achievements in a fixed set of rows and asks to be closed on a tap. The page keeps its
 * own copy of the entries, because names depend on the language and must be rewritten when it
 * changes, while the locked and unlocked frames are set only when entries arrive.
 */
#include "view/pages/AchievementsPage.h"

#include <algorithm>

#include "config/GameServicesSettings.h"
#include "framework/view/ArtBinding.h"
#include "platform/ArtNeeds.h"

AchievementsPage::AchievementsPage() : BasePopup(PAGE_ID, &artbinding::symbol(SYMBOL)) {
    artbinding::buildChildren(*this);
    title = child("title");
    // The title's frames are the languages; a row's are locked and unlocked.
    platform::ArtNeeds::needLabels(*title, {}, 2);
    for (int i = 1; i <= ROWS; ++i) {
        row(i)->child("nameText");
        platform::ArtNeeds::needLabels(*row(i), {}, std::max(FRAME_LOCKED, FRAME_UNLOCKED));
    }
    // The rows and the title let taps through to the page, so one listener serves the whole
    // screen.
    setChildrenTakeTaps(false);
    signalOnTap.add(this, &AchievementsPage::onTap);
}

platform::Clip* AchievementsPage::row(int index) const { return child("row" + std::to_string(index)); }

void AchievementsPage::showEntries(const std::vector<platform::AchievementEntry>& entries) {
    _entries = entries;
    for (int i = 1; i <= ROWS; ++i) {
        platform::Clip* r = row(i);
        const auto at = static_cast<std::size_t>(i - 1);
        // With 20 entries, rows 1 to 20 show and 21 to 24 are hidden; entries past ROWS are
        // ignored.
        r->setVisible(at < entries.size());
        if (at >= entries.size()) continue;
        r->gotoAndStop(entries[at].unlocked ? FRAME_UNLOCKED : FRAME_LOCKED);
    }
    writeNames();
}

void AchievementsPage::changeLanguage(unsigned newLanguageid) {
    title->gotoAndStop(static_cast<int>(newLanguageid));
    // Must be stored before writeNames(), which reads it to pick the names.
    _languageIndex = newLanguageid;
    writeNames();
}

void AchievementsPage::writeNames() {
    // Limited by both counts, so neither a short list nor one longer than the rows is read or
    // written past its end.
    const std::size_t rows = std::min(_entries.size(), static_cast<std::size_t>(ROWS));
    for (std::size_t at = 0; at < rows; ++at) {
        // The provider knows one name; the game has one for each language.
        const char* name = GameServicesSettings::achievementName(_entries[at].id, _languageIndex);
        // Rows count from 1 and entries from 0. An id without a name in the game's own table falls
        // back to the provider's name.
        row(static_cast<int>(at + 1))->child("nameText")->setText(name ? name : _entries[at].name);
    }
}

void AchievementsPage::onTap(platform::Clip*) { signalOnShouldClose.dispatch(); }
