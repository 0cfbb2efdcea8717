/*
 * Checks that a text box drops the text its clip came with, that a second message replaces the
 * first with its accented letters intact, and that clearing leaves an empty string.
 */
#include <gtest/gtest.h>

#include "platform/Stage.h"
#include "support/GameScreenArt.h"
#include "view/GameTextBox.h"

using namespace platform;

TEST(GameTextBoxTest, EachWriteReplacesTheLastAndClearEmpties) {
    testsupport::GameScreenArt art;
    Stage stage;
    Clip* clip = stage.root().add(art.textBox());
    clip->child("messageBox")->setText("left over from the art");
    GameTextBox box(clip);
    EXPECT_EQ(box.text(), "");
    box.writeMessage("Use cork with...");
    box.writeMessage("¿Usar corcho con... la puerta? Ñandú, pingüino");
    EXPECT_EQ(box.messageBox()->text(), "¿Usar corcho con... la puerta? Ñandú, pingüino");
    box.clear();
    EXPECT_EQ(box.text(), "");
}
