#pragma once
// The text field under the view where every answer of the game shows. Bound
// to the clip `gameTextBox`, whose text field child is `messageBox`.
#include <string>

#include "platform/Clip.h"

class GameTextBox {
public:
    explicit GameTextBox(platform::Clip* clip);
    GameTextBox(const GameTextBox&) = delete;
    GameTextBox& operator=(const GameTextBox&) = delete;

    // Replaces the shown text (UTF-8) at once.
    void writeMessage(const std::string& text);
    void clear();
    const std::string& text() const { return _messageBox->text(); }

    platform::Clip* clip() const { return _clip; }
    platform::Clip* messageBox() const { return _messageBox; }

private:
    platform::Clip* const _clip;
    platform::Clip* _messageBox;
};
