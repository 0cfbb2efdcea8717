#pragma once
// The line at the foot of the first page and the menu that tells the player,
// before a game is played, what became of the saved game. Bound to the text
// field `noticeText`; hidden while it has nothing to say.
#include <string>

#include "platform/Clip.h"
#include "view/Reply.h"

class NoticeLine {
public:
    // Said while the data folder cannot be written to (or is held by no lock).
    static constexpr Reply NOTHING_SAVED{"Nothing will be saved: the folder for saved games cannot be written to.",
                                         "No se guardará nada: no se puede escribir en la carpeta de partidas."};

    explicit NoticeLine(platform::Clip& page);
    NoticeLine(const NoticeLine&) = delete;
    NoticeLine& operator=(const NoticeLine&) = delete;

    void show(const std::string& text);
    const std::string& text() const { return _field->text(); }
    platform::Clip* clip() const { return _field; }

private:
    platform::Clip* _field;
};
