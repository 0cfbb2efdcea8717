/*
 * Holds the replies that the trophy wall's objects pass to say(), as constants without logic. Each
 * pair is English first, Spanish second, and the choice between neighbouring lines is made in the
 * objects by their status. The book, magnet and speaker lines are handed to base class
 * constructors, so rewording one here needs no change in those classes.
 */
#pragma once
// The trophy wall's own lines, in English and Spanish.
#include "view/Reply.h"

namespace Living4Replies {

// Serves the rusty and the shiny plate alike, so the wording must not say which one is on the
// base.
inline constexpr Reply TROPHY_LOOK{"A bowling trophy. Someone in here is an ace at bowling.",
                                   "Un trofeo de bowling. Alguien en esta casa es un as de los bolos."};
inline constexpr Reply TROPHY_LOOK_BASE{"Just the trophy's wooden base.", "Es la base de madera del trofeo, nada más."};
inline constexpr Reply TROPHY_TAKE_PLATE{"You pick up the plate off the trophy.", "Sacás la placa del trofeo."};
// Answers a take once the plate is gone; the base itself never goes to the bag.
inline constexpr Reply TROPHY_TAKE_BASE{"No need to take the wooden base.",
                                        "No hace falta llevarse la base de madera."};
// Said for both directions of the move, so it names no place.
inline constexpr Reply TROPHY_MOVE{"You move the base. For no apparent reason.",
                                   "Movés la base. Sin ningún motivo aparente."};
// "Back" holds every time, because the trophy starts with its plate on.
inline constexpr Reply TROPHY_PLACE_PLATE{"You place the plate back on the base.",
                                          "Volvés a poner la placa en la base."};

inline constexpr Reply SPEAKER_LEFT_LOOK{"The stereo's left speaker.", "El parlante izquierdo del equipo."};
inline constexpr Reply SPEAKER_RIGHT_LOOK{"The stereo's right speaker.", "El parlante derecho del equipo."};
inline constexpr Reply SPEAKER_LEFT_BROKEN_LOOK{"You smashed it. It won't play another note.",
                                                "Lo hiciste pelota. No va a sonar nunca más."};
inline constexpr Reply SPEAKER_RIGHT_BROKEN_LOOK{"You destroyed it. Only scraps are left.",
                                                 "Lo destruiste. No quedan más que restos."};
// Shared by both speakers, like SPEAKER_ALREADY_BROKEN, so neither line may name a side or mention
// the magnet.
inline constexpr Reply SPEAKER_SMASH{"HEAVY METAAAL! You smash the speaker with the mallet.",
                                     "¡HEAVY METAAAL! Hacés pedazos el parlante con el mazo."};
inline constexpr Reply SPEAKER_ALREADY_BROKEN{"It's already destroyed. Let it rest in pieces.",
                                              "Ya está destruido. Que descanse en pedazos."};

// Can speak of the fall as done, since the magnet stays hidden until the right speaker breaks.
inline constexpr Reply MAGNET_LOOK{"A magnet fell out of the speaker.", "Del parlante se cayó un imán."};
inline constexpr Reply MAGNET_TAKE{"You pick up the magnet.", "Agarrás el imán."};

inline constexpr Reply BOOK_LOOK{"A green book. Very green.", "Un libro verde. Bien verde."};
inline constexpr Reply BOOK_TAKE{"You take the green book.", "Agarrás el libro verde."};

inline constexpr Reply STEREO_LOOK{"A pretty big stereo system.", "Un equipo de música bastante grande."};
inline constexpr Reply STEREO_USE{"No time to listen to music now.", "No hay tiempo para escuchar música ahora."};

}  // namespace Living4Replies
