/*
 * Pairs the replies for the toilet, bidet, flush button, paper holder, loose tile and floor panel
 * with their wording in two languages, English first and Spanish second. The constants hold no
 * logic: which one is said, and when, is up to the code that names them. Several objects have a
 * run of lines for their successive states, so a change to one has to be read against its
 * neighbours. Being inline constexpr, they can be included from several source files without
 * clashing definitions.
 */
#pragma once
// The literal lines of the bathroom wall with the toilet ("toilet_2").
#include "view/Reply.h"

namespace Bathroom2Replies {
inline constexpr Reply SEAT_LOOK{"The toilet seat.", "La tapa del inodoro."};
// The Spanish addresses the player as "vos" (Bajás, tenés, agarrás), so a new line needs the same
// verb forms. It is a free rendering, not word for word.
inline constexpr Reply SEAT_DOWN{"You put the seat down. Your mother would be proud.",
                                 "Bajás la tapa. Tu vieja estaría orgullosa."};
inline constexpr Reply SEAT_UP{"You put the seat up.", "Levantás la tapa."};
inline constexpr Reply BIDET_TAPS_LOOK{"The bidet's hot and cold water taps.",
                                       "Las canillas del bidet, fría y caliente."};
// BOWL_LOOK and BOWL_LICK rest on the same fact, a bathroom without water; change one and the
// others must still agree.
inline constexpr Reply BIDET_TAPS_USE{"Nothing comes out. There's no water.", "No sale nada. No hay agua."};
inline constexpr Reply BIDET_LOOK{"A bidet. Very civilised.", "Un bidet. Muy civilizado."};
inline constexpr Reply BIDET_USE{"You have nothing to wash right now. Luckily.",
                                 "No tenés nada que lavar ahora. Por suerte."};
inline constexpr Reply BIDET_LICK{"You clearly have no idea what a bidet is for.",
                                  "Está clarísimo que no sabés para qué sirve un bidet."};
inline constexpr Reply BOWL_LOOK{"The toilet bowl. It's empty, thankfully.", "El inodoro. Está vacío, gracias a Dios."};
inline constexpr Reply BOWL_LICK{"There isn't even any water to drink in it. So... no.",
                                 "Ni siquiera tiene agua para tomar. Así que... no."};
// "Cadena" is the flush here, while in PANEL_FISH_NOTHING it is a real chain.
inline constexpr Reply FLUSH_LOOK{"The flush button. It flushes the toilet.",
                                  "El botón de la cadena. Para tirar la cadena."};
inline constexpr Reply FLUSH_USE{"There's nothing to flush. Luckily.", "No hay nada que tirar. Por suerte."};
// Leaves the object unnamed, because FRESHENER_TAKE is the line that reveals it.
inline constexpr Reply FRESHENER_LOOK{"There's something behind the bidet.", "Hay algo detrás del bidet."};
inline constexpr Reply FRESHENER_TAKE{"A lavender air freshener. Yuck. You pick it up with two fingers.",
                                      "Un desodorante de ambiente de lavanda. Puaj. Lo agarrás con dos dedos."};
inline constexpr Reply HOLDER_LOOK{"No toilet paper. And something about the holder looks odd.",
                                   "No hay papel higiénico. Y el portarrollos tiene algo raro."};
inline constexpr Reply HOLDER_STUCK{"The holder is stuck down. It won't move any more.",
                                    "El portarrollos quedó trabado abajo. No se mueve más."};
// Speaks of a holder still due to rise, unlike HOLDER_STUCK, where it stays down for good.
inline constexpr Reply HOLDER_WAIT{"Wait till it goes back up.", "Esperá que vuelva a subir."};
inline constexpr Reply HOLDER_OPENS{"You pull the holder down... and a compartment opens in the floor!",
                                    "Bajás el portarrollos... ¡y se abre un compartimento en el piso!"};
// The same pull as HOLDER_OPENS with the other outcome, so both start with the same words.
inline constexpr Reply HOLDER_NOTHING{"You pull the holder down. Nothing happens.",
                                      "Bajás el portarrollos. No pasa nada."};
inline constexpr Reply TILE_LOOK{"This tile looks loose.", "Este azulejo parece flojo."};
inline constexpr Reply TILE_PRESS{"You push the tile in. Click! It locks in place.",
                                  "Empujás el azulejo. ¡Clic! Queda trabado en su lugar."};
inline constexpr Reply TILE_STUCK{"It's stuck in place.", "Está trabado en su lugar."};
// Only hints at the compartment. The two looks after it describe it open, first with something
// inside and then empty.
inline constexpr Reply PANEL_LOOK{"Something about this bit of the floor doesn't belong.",
                                  "Hay algo en este pedazo de piso que no encaja."};
inline constexpr Reply PANEL_LOOK_OPENED{"A secret compartment! Something sparkles down there.",
                                         "¡Un compartimento secreto! Algo brilla ahí abajo."};
inline constexpr Reply PANEL_LOOK_EMPTY{"The secret compartment. Empty now.",
                                        "El compartimento secreto. Ahora está vacío."};
// Refuses the bare hand while the thing is still down there; PANEL_FISH_KEY gets it out with a
// magnet.
inline constexpr Reply PANEL_TAKE_OPENED{"It's too deep down. You can't reach it.", "Está muy hondo. No llegás."};
inline constexpr Reply PANEL_TAKE_EMPTY{"There's nothing else down there.", "No queda nada más ahí abajo."};
inline constexpr Reply PANEL_FISH_KEY{"You lower the magnet and fish out... what looks like a key!",
                                      "Bajás el imán y pescás... ¡algo que parece una llave!"};
// Does not say that the compartment is empty, which is left to PANEL_NOTHING_ELSE.
inline constexpr Reply PANEL_FISH_NOTHING{"A little fishing with the chain. Nothing bites.",
                                          "Pescás un poco con la cadena. No pica nada."};
inline constexpr Reply PANEL_NOTHING_ELSE{"There's nothing else to fish down there.",
                                          "Ahí abajo no queda nada más para pescar."};
}  // namespace Bathroom2Replies
