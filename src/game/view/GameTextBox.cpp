/*
 * Finds the text field under its clip, empties it at construction, and replaces its whole content
 * with each message.
 */
#include "view/GameTextBox.h"

#include <stdexcept>

GameTextBox::GameTextBox(platform::Clip* clip) : _clip(clip) {
    if (!_clip) throw std::invalid_argument("the text box was built without its clip");
    _messageBox = _clip->child("messageBox");
    _messageBox->setText("");
}

void GameTextBox::writeMessage(const std::string& text) { _messageBox->setText(text); }

void GameTextBox::clear() { _messageBox->setText(""); }
