#pragma once
// Views of one wing on a stage, built from the art the program carries and
// given the real actions panel, with a log of every request a view passes
// up to the game page. Taps go where a player's would: on the panel's
// buttons and on the objects, wherever the art lets a tap reach them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ActionsData.h"
#include "platform/ArtLibrary.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "support/LiteralReplies.h"
#include "support/TestArt.h"
#include "view/ActionsPanel.h"
#include "view/BaseRoom.h"

namespace testsupport {

inline const platform::ArtLibrary& wingArt() { return art(); }

// Does `heard` match `expected`, where a trailing '*' stands for the digit of
// a random refusal ("write:cant_do*")?
inline bool heardMatches(const std::string& expected, const std::string& heard) {
    if (expected.empty() || expected.back() != '*') return expected == heard;
    const std::string family = expected.substr(0, expected.size() - 1);
    return heard.size() == family.size() + 1 && heard.compare(0, family.size(), family) == 0 && heard.back() >= '1' &&
           heard.back() <= '4';
}

inline bool heardAllMatch(const std::vector<std::string>& expected, const std::vector<std::string>& heard) {
    if (expected.size() != heard.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!heardMatches(expected[i], heard[i])) return false;
    return true;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : " | ") + l;
    return "[" + s + "]";
}

// Code points of a UTF-8 text.
inline std::size_t codePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A literal reply as the game page shows it: one line of at most 81
// characters in each language, the English one plain ASCII.
inline void expectWellFormedLiteral(const std::string& english, const std::string& spanish) {
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(spanish.empty()) << english;
    EXPECT_NE(english, spanish);
    EXPECT_LE(codePoints(english), 81u) << english;
    EXPECT_LE(codePoints(spanish), 81u) << spanish;
    for (unsigned char c : english) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not plain ASCII: " << english;
    EXPECT_EQ(spanish.find('\n'), std::string::npos) << spanish;
}

class WingViewStage {
public:
    WingViewStage() {
        platform::DebugLog::instance().setEcho(false);
        platform::Random::instance().clearScript();
        holder = stage.root().add(std::make_unique<platform::Clip>("rooms"));
        panel = std::make_unique<ActionsPanel>(stage.root().add(wingArt().instantiate("ActionsPanel", "actionsPanel")));
    }
    ~WingViewStage() { platform::Random::instance().clearScript(); }

    // A view on its own symbol, given the panel, its requests logged.
    template <class T>
    T& build() {
        auto view = std::make_unique<T>(holder->addChild(wingArt().instantiate(T::SYMBOL, T::SYMBOL)));
        T& raw = *view;
        view->setActionsPanel(panel.get());
        listen(raw);
        _views.push_back(std::move(view));
        return raw;
    }
    // The view on screen at home, every other one off it.
    void show(BaseRoom& view) {
        for (auto& v : _views) v->clip()->setVisible(v.get() == &view);
        view.clip()->setPosition(0, 0);
    }

    // The panel's verb, chosen by tapping its button ("look", "take", "use", "talk").
    void choose(const std::string& verb) {
        ActionButtonBase* b =
            verb == ActionsData::ACTION_LOOK   ? static_cast<ActionButtonBase*>(panel->lookButton.get())
            : verb == ActionsData::ACTION_TAKE ? static_cast<ActionButtonBase*>(panel->takeButton.get())
            : verb == ActionsData::ACTION_USE  ? static_cast<ActionButtonBase*>(panel->useButton.get())
                                               : static_cast<ActionButtonBase*>(panel->talkButton.get());
        ASSERT_TRUE(tap(b->clip())) << verb;
        ASSERT_EQ(panel->currentAction(), verb);
    }
    // A carried object picked in the bag: it becomes the one used on what is tapped next.
    void select(const std::string& itemId) { panel->setSelectedItem(itemId, itemId, false); }
    // "item" selects `item`; any other verb is chosen on its button.
    void verb(const std::string& verb, const std::string& item = "") {
        if (verb == ActionsData::ACTION_ITEM)
            select(item);
        else
            choose(verb);
    }

    bool tappable(platform::Clip* clip) { return stage.reachable(clip); }
    // Taps the clip where a tap reaches it; false when nowhere does.
    bool tap(platform::Clip* clip) { return stage.tapOn(clip); }

    // What the game page heard from the views since the last clear.
    std::vector<std::string> log;

    platform::Stage stage;
    platform::Clip* holder = nullptr;
    std::unique_ptr<ActionsPanel> panel;

private:
    void listen(BaseRoom& room) {
        room.signalOnShouldSwapRoom.add(
            [this](const std::string& r, unsigned d) { log.push_back("swap:" + r + ":" + std::to_string(d)); });
        room.signalOnShouldWrite.add([this](const std::string& k) { log.push_back("write:" + k); });
        room.signalOnShouldWriteOld.add([this](const std::string& en, const std::string& es) {
            // A pair of empty texts empties the text box: logged as "old:".
            if (!en.empty() || !es.empty()) {
                expectWellFormedLiteral(en, es);
                expectLiteralOnRecord(en, es);
            }
            log.push_back("old:" + en);
        });
        room.signalOnItemPickedUp.add([this](const std::string& id) { log.push_back("pickup:" + id); });
        room.signalOnItemUsed.add([this](const std::string& id) { log.push_back("used:" + id); });
        room.signalOnItemChangeState.add([this](const std::string& id, const std::string& s, bool now) {
            log.push_back("change:" + id + ":" + s + (now ? ":now" : ":later"));
        });
        room.signalOnShouldShowOverlay.add([this](const std::string& id) { log.push_back("overlay:" + id); });
        room.signalOnShouldSaveGame.add([this] { log.push_back("save"); });
        room.signalOnShouldUnlockAchievement.add([this](const std::string& id) { log.push_back("achievement:" + id); });
        room.signalOnShouldSelectInventoryItem.add([this](const std::string& id) { log.push_back("select:" + id); });
    }

    std::vector<std::unique_ptr<BaseRoom>> _views;
};

}  // namespace testsupport
