/*
 * Holds the two-language answers for the padlock, trunk, lamp cable, drawer, lamp and bedside
 * table as compile-time constants. Each Reply pairs the English text with the Spanish one, in that
 * order, so swapping the two would still compile and show the wrong language. Being inline
 * constexpr, each line is one object shared by all the sources that include the header. The
 * padlock lines come in plain and frozen forms, and the wording carries the puzzle's hints, so a
 * change of text can mislead the player.
 */
#pragma once
// The lines of the bedroom wall with the trunk ("room_2") that the catalogue
// does not hold.
#include "view/Reply.h"

namespace Bedroom2Replies {

inline constexpr Reply PADLOCK_LOOK{"A big padlock. Whatever's in that trunk, someone wants it safe.",
                                    "Un candado enorme. Lo que haya en ese baúl, alguien lo quiere bien guardado."};
// Differs from PADLOCK_LOOK so that a second look tells the player the cold has made the metal
// weaker.
inline constexpr Reply PADLOCK_LOOK_FROZEN{"The padlock is frozen solid. It looks brittle now.",
                                           "El candado quedó congelado. Ahora parece quebradizo."};
inline constexpr Reply PADLOCK_USE{"You tug at the padlock. It holds fast.", "Tirás del candado. No cede."};
// Hints at the next step: the cold padlock has to be hit, not handled.
inline constexpr Reply PADLOCK_USE_FROZEN{"Too cold to handle. Maybe something could break it?",
                                          "Está demasiado frío para tocarlo. ¿Y si lo rompés con algo?"};
inline constexpr Reply PADLOCK_TALK_FROZEN{"Lick a frozen padlock? Your tongue would stay stuck to it.",
                                           "¿Chupar un candado congelado? Te quedaría la lengua pegada."};
inline constexpr Reply PADLOCK_FREEZE{"You spray the padlock. It freezes over in a cloud of frost.",
                                      "Rociás el candado. Queda congelado en una nube de escarcha."};
// The answer for a blow at a padlock that is not frozen; PADLOCK_SHATTER is its counterpart after
// the spray.
inline constexpr Reply PADLOCK_MALLET_FAILS{"You whack the padlock. It just rings. It's too tough.",
                                            "Le das un mazazo al candado. Apenas suena. Es muy duro."};
inline constexpr Reply PADLOCK_SHATTER{"You hit the frozen padlock. It shatters into pieces!",
                                       "Le pegás al candado congelado. ¡Se hace pedazos!"};

inline constexpr Reply CHEST_LOOK_LOCKED{"A sturdy trunk, locked with a padlock.",
                                         "Un baúl firme, cerrado con candado."};
// Makes sense only once the padlock is gone; CHEST_LOOK_LOCKED covers the time before.
inline constexpr Reply CHEST_LOOK{"An old trunk. Nothing keeps its lid shut any more.",
                                  "Un baúl viejo. Ya nada le traba la tapa."};
// Empties the text box on the way into the trunk.
inline constexpr Reply CHEST_LOOK_INSIDE{"", ""};
inline constexpr Reply CHEST_LOCKED{"The padlock keeps it shut.", "El candado no deja abrirlo."};
inline constexpr Reply CHEST_OPEN{"You lift the lid of the trunk.", "Levantás la tapa del baúl."};
inline constexpr Reply CHEST_NO_NEED_TO_CLOSE{"No need to close it again.", "No hace falta volver a cerrarlo."};

inline constexpr Reply CABLE_NO_ADAPTOR{"Without its adaptor the plug doesn't fit the socket.",
                                        "Sin su adaptador el enchufe no entra en el tomacorriente."};
// Tells the player that the adaptor is not wanted here and should be kept.
inline constexpr Reply CABLE_KEEP_ADAPTOR{"The lamp can do without it. Better keep the adaptor.",
                                          "La lámpara se arregla sin él. Mejor quedate con el adaptador."};

inline constexpr Reply DRAWER_LOOK{"A drawer of the bedside table.", "Un cajón de la mesa de luz."};
// States that the drawer is empty, so the text has to change if something is ever put in it.
inline constexpr Reply DRAWER_OPEN{"You open the drawer. It's empty.", "Abrís el cajón. Está vacío."};
inline constexpr Reply DRAWER_CLOSE{"You close the drawer.", "Cerrás el cajón."};

inline constexpr Reply LAMP_LOOK{"A bedside lamp. Good for reading, useless for escaping.",
                                 "Un velador. Sirve para leer, no para escaparse."};
inline constexpr Reply BEDSIDE_TABLE_LOOK{"A bedside table.", "Una mesa de luz."};

}  // namespace Bedroom2Replies
