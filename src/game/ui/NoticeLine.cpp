/*
 * Keeps the field's visibility tied to its text, starting empty and hidden.
 */
#include "ui/NoticeLine.h"

NoticeLine::NoticeLine(platform::Clip& page) : _field(page.child("noticeText")) { show(""); }

void NoticeLine::show(const std::string& text) {
    _field->setText(text);
    _field->setVisible(!text.empty());
}
