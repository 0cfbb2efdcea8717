/*
 * Holds the light switch and poster lines that Bedroom3Items.cpp says directly, English first and
 * Spanish second.
 */
#pragma once
// The literal lines of the bedroom wall with the bed ("room_3").
#include "view/Reply.h"

namespace Bedroom3Replies {
inline constexpr Reply SWITCH_LOOK{"A light switch. Nothing special about it.",
                                   "Una llave de luz. Nada del otro mundo."};
// The switch keeps no status and its handler only says this line, so the text has to explain why
// nothing changes.
inline constexpr Reply SWITCH_USE{"Click, click. The light is on, and on it stays.",
                                  "Clic, clic. La luz está prendida y así se queda."};
inline constexpr Reply POSTER_LOOK{"A poster of Tumbledrake, by Velminter. What a great little game!",
                                   "Un póster de Tumbledrake, de Velminter. ¡Qué jueguito genial!"};
inline constexpr Reply POSTER_TAKE{"Leave the poster. Better go and play Tumbledrake yourself!",
                                   "Dejá el póster. ¡Mejor andá a jugar al Tumbledrake vos!"};
// Said both for using the poster and for using an item on it, so the wording must suit either.
inline constexpr Reply POSTER_USE{"Tumbledrake: tumble, roll and fly. Out now, by Velminter!",
                                  "Tumbledrake: rodá, caé y volá. ¡Ya salió, de Velminter!"};
inline constexpr Reply POSTER_TALK{"Hello there, little dragon! Keep on tumbling!",
                                   "¡Hola, dragoncito! ¡Seguí rodando!"};
}  // namespace Bedroom3Replies
