/*
 * Plays the painting on the wall through real taps and checks what moves with it: the mirror
 * corner in its frame and the arrow to the safe underneath. Every test builds its own Living2,
 * which writes three view signals into the stage's log, so a signal's place after the saves is
 * tested along with its presence. Expected logs are compared whole, after one kind of entry has
 * been filtered out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WingViewStage.h"
#include "view/rooms/Room_Living2.h"

using namespace platform;

namespace {

struct Living2 {
    Living2() : view(s.build<Room_Living2>()) {
        view.signalOnPaintingRemoved.add([this] { s.log.push_back("painting:removed"); });
        view.signalOnPaintingHang.add([this] { s.log.push_back("painting:hang"); });
        view.signalOnMirrorPlacedOnPainting.add([this] { s.log.push_back("painting:mirror"); });
        s.show(view);
    }
    // Declared before view because members are initialised in this order and view refers to what
    // this stage builds.
    testsupport::WingViewStage s;
    Room_Living2& view;
};

// rfind with position 0 matches only at the start of an entry, so dropping "old:" removes the
// spoken lines and keeps the saves and signals in order.
std::vector<std::string> without(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : log)
        if (l.rfind(prefix, 0) != 0) out.push_back(l);
    return out;
}

}  // namespace

TEST(Living2PaintingTest, UsingThePaintingMovesItAsideAndBackUncoveringTheSafe) {
    Living2 l;
    Clip* safeArrow = l.view.moverSafe->clip();
    EXPECT_FALSE(l.s.tappable(safeArrow)) << "the hanging painting covers the way to the safe";

    l.s.choose("use");
    ASSERT_TRUE(l.s.tap(l.view.itemPainting->clip()));
    EXPECT_EQ(l.view.itemPainting->status(), "moved");
    EXPECT_TRUE(l.view.itemMirrorCorner->hidden());
    EXPECT_EQ(without(l.s.log, "old:"), (std::vector<std::string>{"save", "painting:removed"}));
    EXPECT_TRUE(l.s.tappable(safeArrow));

    l.s.log.clear();
    ASSERT_TRUE(l.s.tap(l.view.itemPainting->clip()));
    EXPECT_EQ(l.view.itemPainting->status(), "normal");
    EXPECT_FALSE(l.view.itemMirrorCorner->hidden());
    EXPECT_EQ(without(l.s.log, "old:"), (std::vector<std::string>{"save", "painting:hang"}));
}

TEST(Living2PaintingTest, TheMirrorPieceFitsOnlyTheHangingPaintingAndStaysPlacedWhileItIsMoved) {
    Living2 l;
    l.view.itemPainting->status("moved");
    l.s.log.clear();
    l.s.select("mirror1");
    // Calls the handler directly, so the refusal is tested without depending on what a tap would
    // hit.
    l.view.itemPainting->onClicked(l.view.itemPainting->clip());
    EXPECT_EQ(l.view.itemMirrorCorner->status(), "normal");
    EXPECT_EQ(without(l.s.log, "write:"), std::vector<std::string>{}) << "a refusal only";

    l.view.itemPainting->status("normal");
    // The corner must show again before the piece is placed, since a moved painting goes with a
    // hidden corner.
    l.view.itemMirrorCorner->hidden(false);
    l.s.log.clear();
    l.s.select("mirror1");
    ASSERT_TRUE(l.s.tap(l.view.itemPainting->clip()));
    EXPECT_EQ(l.view.itemMirrorCorner->status(), "placed");
    EXPECT_EQ(without(l.s.log, "old:"), (std::vector<std::string>{"used:mirror1", "save", "save", "painting:mirror"}));

    // Moving the painting hides the corner but keeps it placed.
    l.s.choose("use");
    ASSERT_TRUE(l.s.tap(l.view.itemPainting->clip()));
    EXPECT_TRUE(l.view.itemMirrorCorner->hidden());
    EXPECT_EQ(l.view.itemMirrorCorner->status(), "placed");
    ASSERT_TRUE(l.s.tap(l.view.itemPainting->clip()));
    EXPECT_FALSE(l.view.itemMirrorCorner->hidden());
    EXPECT_EQ(l.view.itemMirrorCorner->clip()->currentLabel(), "placed");
}

TEST(Living2PaintingTest, ANewGameHangsThePaintingAndEmptiesTheCorner) {
    Living2 l;
    // Puts all three values away from their start, so the reset has each of them to undo.
    l.view.itemPainting->status("moved");
    l.view.itemMirrorCorner->status("placed");
    l.view.itemMirrorCorner->hidden(true);
    l.view.reset();
    EXPECT_EQ(l.view.itemPainting->status(), "normal");
    EXPECT_EQ(l.view.itemMirrorCorner->status(), "normal");
    EXPECT_FALSE(l.view.itemMirrorCorner->hidden());
    EXPECT_FALSE(l.s.tappable(l.view.moverSafe->clip()));
}
