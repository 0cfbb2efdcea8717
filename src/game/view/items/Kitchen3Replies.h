/*
 * Keeps the wording for this wall's objects as compile-time pairs, English then Spanish, which
 * Kitchen3Items.cpp says or hands to a base class.
 */
#pragma once
// The literal lines of the third kitchen wall ("kitchen_3").
#include "view/Reply.h"

namespace Kitchen3Replies {

inline constexpr Reply SWITCH_LOOK{"A light switch.", "Un interruptor de luz."};
// Using the switch changes no state, so the line has to stay true however often it is said.
inline constexpr Reply SWITCH_USE{"The light is on, and on it stays.", "La luz está prendida, y así se queda."};

inline constexpr Reply CABINET_DOOR_LOOK{"A tall cabinet.", "Un mueble alto."};
// Goes to HingedItem between the look and the close line; the order there matters.
inline constexpr Reply CABINET_OPEN{"You open the cabinet.", "Abrís el mueble."};
inline constexpr Reply CABINET_CLOSE{"You close the cabinet.", "Cerrás el mueble."};

inline constexpr Reply PAINT_LOOK{"A can of silver paint.", "Una lata de pintura plateada."};
inline constexpr Reply PAINT_TAKE{"You take the can of silver paint.", "Agarrás la lata de pintura plateada."};

inline constexpr Reply TAPE_LOOK{"Some duct tape. It fixes everything, or so they say.",
                                 "Cinta americana. Arregla todo, o eso dicen."};
inline constexpr Reply TAPE_TAKE{"You take the duct tape.", "Agarrás la cinta americana."};

}  // namespace Kitchen3Replies
