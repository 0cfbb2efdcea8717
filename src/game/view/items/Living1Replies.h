/*
 * Pairs each reply's English text with its Spanish one as a compile-time constant, English first,
 * so code passes a single Reply around and never handles the two languages apart. Being inline,
 * the constants have one definition however many sources include the header, and a new line needs
 * no matching entry in a .cpp file. The Spanish texts hold accented letters and inverted marks
 * directly, so the file must keep an encoding that can store them.
 */
#pragma once
// The entrance wall's own lines.
#include "view/Reply.h"

namespace Living1Replies {

inline constexpr Reply OUCH{"Ouch! That pricks.", "¡Ay! Eso pincha."};  // any spine, loose or on the cactus
inline constexpr Reply SPINES_LOOK{"Spines. Perfectly normal for a cactus.", "Espinas. Lo más normal para un cactus."};
// For the spines fixed to the cactus; the loose one that can be picked up has SPINE_TAKE.
inline constexpr Reply SPINES_TAKE{"They're stuck fast. The cactus won't share these.",
                                   "Están bien agarradas. Estas el cactus no las larga."};
inline constexpr Reply CACTUS_POT_LOOK{"The cactus's pot. Plenty of dry dirt in it.",
                                       "La maceta del cactus. Llena de tierra seca."};
inline constexpr Reply CLOCK_LOOK{"Such a big case for such a tiny clock.", "Tanto mueble para un reloj tan chiquito."};
inline constexpr Reply CLOCK_DOOR_LOOK{"The clock's case looks like it can be opened.",
                                       "Parece que la caja del reloj se puede abrir."};
inline constexpr Reply CLOCK_DOOR_LOCKED{"The clock door is locked.", "La puerta del reloj está cerrada con llave."};
inline constexpr Reply CLOCK_DOOR_CLOSE{"You close the clock.", "Cerrás el reloj."};
inline constexpr Reply CLOCK_DOOR_OPEN{"You open the clock.", "Abrís el reloj."};
// Tells only of the lock giving way, not of the door swinging open, which is CLOCK_DOOR_OPEN's
// line.
inline constexpr Reply CLOCK_DOOR_UNLOCK{"The tiny key fits! The clock door unlocks.",
                                         "¡La llavecita entra! La puerta del reloj se destraba."};
inline constexpr Reply HAIRPIN_LOOK{"A hairpin lies in the dirt of the pot.",
                                    "Hay una hebilla tirada en la tierra de la maceta."};
inline constexpr Reply HAIRPIN_TAKE{"You take the hairpin.", "Agarrás la hebilla."};
inline constexpr Reply LENS_LOOK{"Either this clock is broken or its programmer was lazy.",
                                 "O este reloj está roto o el que lo programó era un vago."};
inline constexpr Reply LENS_LOOK_PUSHED{"The clock's glass has been pushed in.",
                                        "El vidrio del reloj ya está hundido."};
inline constexpr Reply LENS_PUSH{"You push the glass and it falls in. That's no ordinary glass!",
                                 "Empujás el vidrio y se cae adentro. ¡No es un vidrio común!"};
inline constexpr Reply LENS_PUSH_AGAIN{"It won't go in any further.", "Más no se puede empujar."};
// Speaks of the glass while it still sits in the clock face. Once it has fallen in, the answer
// depends on the clock door: LENS_TAKE_SHUT with it closed, LENS_TAKE_OUT with it open.
inline constexpr Reply LENS_TAKE{"You can't take it from there.", "De ahí no lo podés sacar."};
inline constexpr Reply LENS_TAKE_SHUT{"It's inside the clock, out of reach while the clock is closed.",
                                      "Está adentro del reloj; con el reloj cerrado no lo alcanzás."};
inline constexpr Reply LENS_TAKE_OUT{"You take the lens out of the clock.", "Sacás la lupa de adentro del reloj."};
inline constexpr Reply SPINE_LOOK{"A loose cactus spine, just waiting to be picked.",
                                  "Una espina suelta del cactus, esperando que la agarres."};
inline constexpr Reply SPINE_TAKE{"You pick up the spine. Carefully.", "Agarrás la espina. Con cuidado."};

}  // namespace Living1Replies
