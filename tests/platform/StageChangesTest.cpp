// The stage's count of changes to what it shows: a window redraws only when
// the count moved, so a change it misses leaves a stale picture on screen and
// a change it invents costs a whole frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Clip.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "support/SymbolBuilder.h"

using namespace platform;

// The fixture puts three clips on one stage, which owns them, so the raw pointers only borrow. The
// tests' cases act on these shared clips in turn, and each case starts from whatever the one
// before it left.
class StageChangesTest : public ::testing::Test {
protected:
    StageChangesTest() {
        door = testsupport::symbolWithFrames("Door", 10, testsupport::rect(0, 0, 10, 10));
        // The clip rests on frame 1 until told to play. Started from frame 2, it runs 2, 3, 4, 5
        // and halts there.
        door.stops = {1, 5};
        plain = testsupport::symbolWithFrames("Plain", 1, testsupport::rect(0, 0, 10, 10));
        label = testsupport::symbolWithFrames("Label", 1, testsupport::rect(0, 0, 10, 10));
        label.textField = TextFieldSpec{};
        clip = stage.root().add(std::make_unique<Clip>("door", &door));
        text = stage.root().add(std::make_unique<Clip>("text", &label));
        text->setText("hello");
        // Added last, so it is already on top: bringing it to the top changes nothing, while
        // raising `clip` is a real change of order.
        other = stage.root().add(std::make_unique<Clip>("other", &plain));
    }
    // A clip looping for ever under the parent.
    Clip* looping(Clip* parent) {
        // The symbol is a member because the clip keeps a pointer to it. It has no stop frames, so
        // play runs 1, 2, 3, 4, 1 and on.
        loop = testsupport::symbolWithFrames("Loop", 4, testsupport::rect(0, 0, 10, 10));
        Clip* c = parent->add(std::make_unique<Clip>("loop", &loop));
        c->play();
        return c;
    }
    Stage stage;
    Symbol door, plain, label, loop;
    Clip *clip, *text, *other;
};

TEST_F(StageChangesTest, AStillStageReportsNoChange) {
    struct Case {
        std::string what;
        std::function<void()> act;
    } cases[] = {
        {"time passing", [&] { stage.advance(2000); }},
        {"a clip that played to its stop",
         [&] {
             // Only the first run has to play the clip. On the second it already stands at 5, so
             // what is measured is a finished clip with time passing.
             if (clip->currentFrame() != 5) clip->gotoAndPlay(2);
             stage.advance(1000);
             // A failed ASSERT here leaves only this lambda; the loop below still goes on to its
             // comparison.
             ASSERT_EQ(clip->currentFrame(), 5);
         }},
        {"the same place", [&] { clip->setPosition(clip->x(), clip->y()); }},
        {"the same alpha", [&] { clip->setAlpha(clip->alpha()); }},
        {"the same visibility", [&] { clip->setVisible(true); }},
        {"the same text", [&] { text->setText("hello"); }},
        {"the same frame", [&] { clip->gotoAndStop(clip->currentFrame()); }},
        {"the top brought to the top", [&] { stage.root().bringToTop(other); }},
        {"the same language", [&] { stage.setCaptionLanguage(stage.captionLanguage()); }},
        {"a looping clip under a hidden parent",
         [&] {
             // The child is added on the first run only, since a second add would itself be a
             // change. It stays for the next case as well.
             if (!other->findChild("loop")) looping(other);
             other->setVisible(false);
             stage.advance(200);
         }},
        {"a looping clip off the design area",
         [&] {
             other->setVisible(true);
             // The clips are 10 wide, so at x = -50 this one ends at -40, wholly left of the area.
             // Its loop keeps turning where nobody can see it.
             other->setPosition(-50, 100);
             stage.advance(200);
         }},
        {"a tween to where it is",
         [&] {
             // The targets are the present values, so the tween runs its 300 ms writing what is
             // already there.
             Tweens::to(clip, 300, {.x = clip->x(), .alpha = clip->alpha()});
             stage.advance(1000);
         }},
    };
    for (const Case& c : cases) {
        c.act();  // settles whatever the case starts from
        // Read between the two runs: the first may move, hide or add things, the second repeats
        // the same calls and must leave the count alone.
        const auto before = stage.changeCount();
        c.act();
        EXPECT_EQ(stage.changeCount(), before) << c.what;
    }
}

// The order of cases matters. "frame by code" takes the door from 1 to 2, off its stop frame, so
// that play() in the next case has somewhere to go; the child removed near the end is the one
// added earlier.
TEST_F(StageChangesTest, EachKindOfChangeIsReported) {
    struct Case {
        std::string what;
        std::function<void()> act;
    } cases[] = {
        {"x", [&] { clip->setX(clip->x() + 1); }},
        {"y", [&] { other->setY(other->y() + 1); }},
        {"alpha", [&] { clip->setAlpha(clip->alpha() / 2); }},
        {"hidden", [&] { clip->setVisible(false); }},
        {"shown", [&] { clip->setVisible(true); }},
        {"text", [&] { text->setText(text->text() + "!"); }},
        {"frame by code", [&] { clip->gotoAndStop(clip->currentFrame() % 10 + 1); }},
        {"frame by the timeline", [&] { clip->play(); }},
        {"a tween step", [&] { Tweens::to(other, 1000, {.alpha = 0.0f}); }},
        {"a child added", [&] { other->add(std::make_unique<Clip>("new", &plain)); }},
        {"moved off the design area", [&] { other->setX(-100); }},
        {"moved back in", [&] { other->setX(0); }},
        {"a child removed", [&] { other->removeChild(other->findChild("new")); }},
        {"a child raised", [&] { stage.root().bringToTop(clip); }},
        {"the language", [&] { stage.setCaptionLanguage(3 - stage.captionLanguage()); }},
    };
    for (const Case& c : cases) {
        // Nothing left moving from the case before.
        clip->stop();
        // Otherwise the fade begun by "a tween step" would go on moving the count and let later
        // cases pass without a change of their own.
        Tweens::killTweensOf(other);
        stage.advance(100);
        const auto before = stage.changeCount();
        c.act();
        // A frame lasts about 33.3 ms, so 40 ms is sure to hold one.
        stage.advance(40);  // lets a started timeline or tween take its first step
        EXPECT_GT(stage.changeCount(), before) << c.what;
    }
}
