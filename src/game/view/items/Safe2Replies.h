/*
 * Supplies the texts that the safe's plates, button, lights and small print, and the trunk's other
 * objects, pass to say(), English first and Spanish second. A plate gets its line through its
 * constructor; the lights and the false bottom choose theirs by status. The slots have none here,
 * as they build catalogue keys instead.
 */
#pragma once
// The lines of the final safe inside the trunk ("safe2") that the catalogue
// does not hold. Each plate names its letter and colour in the language it
// shows, so the two texts of a plate differ.
#include "view/Reply.h"

namespace Safe2Replies {

// The languages share the same seven colours, each used once, but on different plates: red is
// plate 2 in English and plate 4 in Spanish. Check a change against the plate's picture in that
// language, not against the other text.
inline constexpr Reply PLATE1_LOOK{"A plate over the slot, with a purple letter P.",
                                   "Una placa sobre el hueco, con una letra P celeste."};
inline constexpr Reply PLATE2_LOOK{"A plate over the slot, with a red letter A.",
                                   "Una placa sobre el hueco, con una letra O violeta."};
// English has the letter G twice, here in orange and on plate 4 in yellow, so only the colour
// tells them apart. The Spanish letters do not repeat.
inline constexpr Reply PLATE3_LOOK{"A plate over the slot, with an orange letter G.",
                                   "Una placa sobre el hueco, con una letra C amarilla."};
inline constexpr Reply PLATE4_LOOK{"A plate over the slot, with a yellow letter G.",
                                   "Una placa sobre el hueco, con una letra I roja."};
inline constexpr Reply PLATE5_LOOK{"A plate over the slot, with a blue letter L.",
                                   "Una placa sobre el hueco, con una letra G naranja."};
inline constexpr Reply PLATE6_LOOK{"A plate over the slot, with a green letter E.",
                                   "Una placa sobre el hueco, con una letra L azul."};
inline constexpr Reply PLATE7_LOOK{"A plate over the slot, with a light blue letter S.",
                                   "Una placa sobre el hueco, con una letra E verde."};

inline constexpr Reply BUTTON_LOOK{"A big red button. It's begging to be pushed.",
                                   "Un botón rojo grandote. Pide a gritos que lo aprietes."};
// It promises no more than the click, because it is said at once, before the press run ends and
// signalOnPressed goes out.
inline constexpr Reply BUTTON_PUSH{"You push the big red button. Click!", "Apretás el botón rojo. ¡Clic!"};

inline constexpr Reply LIGHTS_ALL_OFF{"Seven little green lights. All of them are off.",
                                      "Siete lucecitas verdes. Están todas apagadas."};
inline constexpr Reply LIGHTS_ONE_ON{"One of the seven green lights is on.",
                                     "Una de las siete lucecitas verdes está prendida."};
// Said for any count from two up, which is why it gives no number.
inline constexpr Reply LIGHTS_SOME_ON{"Some of the seven green lights are on.",
                                      "Algunas de las siete lucecitas verdes están prendidas."};

inline constexpr Reply SMALL_PRINT_LOOK{"Some small print. Far too small to read with the naked eye.",
                                        "Letra chica. Demasiado chica para leerla a simple vista."};
inline constexpr Reply SMALL_PRINT_READ{"Through the lens: \"Seven Sins safe, model 7. By Vice & Sons Ltd.\"",
                                        "Con la lupa: \"Caja Siete Pecados, modelo 7. Vicio e Hijos S.A.\""};

// Said only while the status is "closed"; the plain look line below covers whatever else the
// status may be.
inline constexpr Reply FALSE_BOTTOM_LOOK_CLOSED{"There's a little hole in the bottom of the trunk. A keyhole?",
                                                "Hay un agujerito en el fondo del baúl. ¿Una cerradura?"};
inline constexpr Reply FALSE_BOTTOM_LOOK{"A false bottom. Sneaky.", "Un doble fondo. Qué vivos."};
inline constexpr Reply FALSE_BOTTOM_LOCKED{"It won't budge. It's locked.", "No se mueve. Está cerrado con llave."};
// Said at each use of the small safe key, as the status is not checked first.
inline constexpr Reply FALSE_BOTTOM_UNLOCK{"The little key fits! The trunk has a false bottom.",
                                           "¡La llavecita entra! El baúl tiene doble fondo."};

// The coin has no line for being taken, since taking it only sends a signal.
inline constexpr Reply COIN_LOOK{"A coin. An old one. Probably worth a fortune.",
                                 "Una moneda. Antigua. Seguro vale una fortuna."};

inline constexpr Reply CROSSWORDS_LOOK{"A page torn out of a magazine, with a crossword on it.",
                                       "Una hoja arrancada de una revista, con un crucigrama."};
inline constexpr Reply CROSSWORDS_TAKE{"You pick up the crossword page. It looks important.",
                                       "Agarrás la hoja del crucigrama. Parece importante."};

}  // namespace Safe2Replies
