/*
 * Holds the fixed lines of the season doors, locks and slots as compile-time constants, each a
 * pair with the English text first and the Spanish second. Every season has a LOOK_KEY and a FITS
 * line, the two texts a Safe1LockBase is built with, while lines that name no season or object can
 * serve all four. Being inline constexpr, each has a single definition however many sources
 * include the header.
 */
#pragma once
// The seasons safe's own lines.
#include "view/Reply.h"

namespace Safe1Replies {

// The wording holds only for a shut door, since an open one leaves the slot in view.
inline constexpr Reply DOOR_LOOK{"A sturdy little door. The slot is covered now.",
                                 "Una puertita firme. Ahora el hueco está tapado."};
// It names no season, so one line does for every lock without a key.
inline constexpr Reply LOCK_LOOK_EMPTY{"It looks like some sort of keyhole. An oddly shaped one.",
                                       "Parece una especie de cerradura. Con una forma rara."};
// True only once the key can no longer be moved, which fits a lock in "twisted" rather than one in
// "key".
inline constexpr Reply LOCK_STUCK{"The key is stuck. It won't budge any more.",
                                  "La llave quedó trabada. No se mueve más."};
inline constexpr Reply LOCK_WRONG_SEASON{"That key has the wrong shape. It doesn't fit here.",
                                         "Esa llave tiene otra forma. Acá no entra."};
inline constexpr Reply WINTER_LOCK_LOOK_KEY{"The key with the snowflake is inserted there.",
                                            "Ahí está metida la llave del copo de nieve."};
inline constexpr Reply WINTER_LOCK_FITS{"The snowflake key fits perfectly.",
                                        "La llave del copo de nieve entra perfecto."};
inline constexpr Reply SPRING_LOCK_LOOK_KEY{"The key with the flower is inserted there.",
                                            "Ahí está metida la llave de la flor."};
inline constexpr Reply SPRING_LOCK_FITS{"The flower key fits perfectly.", "La llave de la flor entra perfecto."};
inline constexpr Reply SUMMER_LOCK_LOOK_KEY{"The key with the star is inserted there.",
                                            "Ahí está metida la llave de la estrella."};
inline constexpr Reply SUMMER_LOCK_FITS{"The star key fits perfectly.", "La llave de la estrella entra perfecto."};
// The two texts differ on purpose: club in English, leaf ("hoja") in Spanish. Translating one from
// the other would break the match with what the player sees on the key.
inline constexpr Reply FALL_LOCK_LOOK_KEY{"The key with the club is inserted there.",
                                          "Ahí está metida la llave de la hoja."};
inline constexpr Reply FALL_LOCK_FITS{"The club key fits perfectly.", "La llave de la hoja entra perfecto."};
inline constexpr Reply SLOT_LOOK_EMPTY{"An empty slot of some sort. It seems to be waiting.",
                                       "Una especie de hueco vacío. Parece que espera algo."};
// It names neither the object nor the slot, so it can refuse anything in any season.
inline constexpr Reply SLOT_DOES_NOT_BELONG{"That doesn't belong in there.", "Eso no va ahí."};
inline constexpr Reply WINTER_SLOT_LOOK_ICICLE{"The icicle sits in the slot. Mysteriously, it doesn't melt.",
                                               "El carámbano está en el hueco. Misteriosamente, no se derrite."};
inline constexpr Reply WINTER_SLOT_TAKE_ICICLE{"You take the icicle back. Still cold.",
                                               "Sacás el carámbano. Sigue helado."};
inline constexpr Reply WINTER_SLOT_PLACE_ICICLE{"You put the icicle in the slot.", "Ponés el carámbano en el hueco."};
inline constexpr Reply SPRING_SLOT_LOOK_VIOLET{"The violet sits snugly in the slot.",
                                               "La violeta quedó justita en el hueco."};
inline constexpr Reply SPRING_SLOT_TAKE_VIOLET{"You take the violet back.", "Sacás la violeta."};
inline constexpr Reply SPRING_SLOT_PLACE_VIOLET{"You place the violet in the slot.", "Ponés la violeta en el hueco."};
// The fall slot has two contents, the green leaf and the dry one, so each of look, take and place
// comes in two versions. The other slots with an offering need one of each.
inline constexpr Reply FALL_SLOT_LOOK_LEAF{"A green leaf rests in the slot.", "Una hoja verde descansa en el hueco."};
inline constexpr Reply FALL_SLOT_LOOK_DRYLEAF{"The dry leaf rests in the slot, crisp as autumn.",
                                              "La hoja seca descansa en el hueco, crujiente como el otoño."};
inline constexpr Reply FALL_SLOT_TAKE_LEAF{"You take the leaf back.", "Sacás la hoja."};
inline constexpr Reply FALL_SLOT_TAKE_DRYLEAF{"You take the dry leaf back. Carefully.",
                                              "Sacás la hoja seca. Con cuidado."};
inline constexpr Reply FALL_SLOT_PLACE_LEAF{"You lay the leaf in the slot.", "Ponés la hoja en el hueco."};
inline constexpr Reply FALL_SLOT_PLACE_DRYLEAF{"You lay the dry leaf in the slot.", "Ponés la hoja seca en el hueco."};
// It tells of the turn and the closing together, so it is true only where the turn really shuts
// the compartment.
inline constexpr Reply VIEW_KEY_TURNS{"The key turns with a click, and the compartment closes.",
                                      "La llave gira con un clic y el compartimento se cierra."};
// It leaves open what is missing, so it suits any season and gives no solution away.
inline constexpr Reply VIEW_KEY_WONT_TURN{"The key won't turn. Something seems to be missing.",
                                          "La llave no gira. Parece que falta algo."};

}  // namespace Safe1Replies
