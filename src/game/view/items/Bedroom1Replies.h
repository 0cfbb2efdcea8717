/*
 * Supplies the English and Spanish wording that the closet wall's objects say, in that order
 * within each pair. Bedroom1Items.cpp picks among them by status or by the item used, and hands
 * some to TakenOnceItem as an object's look and take lines. A line shared by several statuses has
 * to stay true in all of them, so check where it is said before rewording it.
 */
#pragma once
// The lines of the bedroom wall with the closet and the fishbowl ("room_1")
// that the catalogue does not hold.
#include "view/Reply.h"

namespace Bedroom1Replies {

// For the locked status only. The keyhole is the hint that a key is needed.
inline constexpr Reply CLOSET_DOORS_LOOK_LOCKED{"The closet doors are locked. There's a tiny keyhole.",
                                                "Las puertas del placard están con llave. Tienen una cerradurita."};
// Said over closed and opened doors alike, so it must not mention which they are.
inline constexpr Reply CLOSET_DOORS_LOOK{"Big wooden closet doors. Plenty of room behind them.",
                                         "Puertas de placard de madera, grandotas. Atrás hay lugar de sobra."};
inline constexpr Reply CLOSET_DOORS_LOCKED{"They're locked. They won't open without their key.",
                                           "Están con llave. Sin su llave no se abren."};
inline constexpr Reply CLOSET_DOORS_OPEN{"You open the closet doors.", "Abrís las puertas del placard."};
inline constexpr Reply CLOSET_DOORS_CLOSE{"You close the closet doors.", "Cerrás las puertas del placard."};
// Says unlocked and not open, because the key leaves the doors closed.
inline constexpr Reply CLOSET_DOORS_UNLOCK{"The little key turns. The closet is unlocked.",
                                           "La llavecita gira. El placard ya no tiene llave."};

inline constexpr Reply ROBE_LOOK{"A fluffy bathrobe hanging in the closet.", "Una bata peluda colgada en el placard."};
// The refusal does not depend on the robe's status, so it has to fit both before and after the
// robe is moved.
inline constexpr Reply ROBE_TAKE{"You don't need a bathrobe right now. You need a way out.",
                                 "Ahora no necesitás una bata. Necesitás una salida."};
// Heard on the move itself; after that the robe answers with ROBE_ALREADY_MOVED.
inline constexpr Reply ROBE_MOVE{"You push the robe aside. There's something behind it!",
                                 "Corrés la bata. ¡Hay algo atrás!"};
inline constexpr Reply ROBE_ALREADY_MOVED{"The robe is already out of the way.", "La bata ya está corrida."};

// Names only a colour, since the robe still covers the extinguisher. EXTINGUISHER_LOOK takes over
// once the status is no longer "normal".
inline constexpr Reply EXTINGUISHER_LOOK_BEHIND_ROBE{"Something red peeks out from behind the robe.",
                                                     "Algo rojo asoma detrás de la bata."};
inline constexpr Reply EXTINGUISHER_LOOK{"A fire extinguisher. Odd place to keep one, but handy.",
                                         "Un matafuegos. Raro lugar para guardarlo, pero viene bien."};
inline constexpr Reply EXTINGUISHER_TAKE_BLOCKED{"The robe is in the way. You can't reach it.",
                                                 "La bata estorba. No llegás."};
// Not said directly by Item_Extinguisher: its constructor passes the line to TakenOnceItem, whose
// onItemTaken runs once the robe is out of the way.
inline constexpr Reply EXTINGUISHER_TAKE{"You take the fire extinguisher. Heavy, but worth it.",
                                         "Agarrás el matafuegos. Pesa, pero vale la pena."};

// Item_ClosetKey has no look of its own, so this goes to TakenOnceItem together with
// CLOSET_KEY_TAKE.
inline constexpr Reply CLOSET_KEY_LOOK{"There's a small key at the bottom of the fishbowl.",
                                       "Hay una llavecita en el fondo de la pecera."};
inline constexpr Reply CLOSET_KEY_TAKE_REFUSED{"And lose a finger to that piranha? No way.",
                                               "¿Y perder un dedo con esa piraña? Ni loco."};
// Takes for granted that the piranha is out cold, which holds only because the "normal" status is
// turned away with CLOSET_KEY_TAKE_REFUSED.
inline constexpr Reply CLOSET_KEY_TAKE{"You fish the key out of the bowl while the piranha is out cold.",
                                       "Sacás la llave de la pecera mientras la piraña está desmayada."};

inline constexpr Reply PIRANHA_LOOK_ALIVE{"A piranha. It stares at your fingers like they're lunch.",
                                          "Una piraña. Te mira los dedos como si fueran el almuerzo."};
// The status behind this line is called "deadpiranha", yet the fish can be woken again by awake(),
// so the text must not declare it dead.
inline constexpr Reply PIRANHA_LOOK_STUNNED{"The piranha floats belly up. Knocked out, not dead. Probably.",
                                            "La piraña flota panza arriba. Desmayada, no muerta. Seguramente."};
// This line, PIRANHA_USE and PIRANHA_TALK are said whether the fish is awake or stunned.
inline constexpr Reply PIRANHA_TAKE{"Grab a piranha with your bare hands? Not a chance.",
                                    "¿Agarrar una piraña con la mano? Ni en sueños."};
inline constexpr Reply PIRANHA_USE{"You'd rather keep all ten fingers, thanks.",
                                   "Preferís quedarte con los diez dedos, gracias."};
inline constexpr Reply PIRANHA_TALK{"You say hello. The piranha says nothing. Fish are like that.",
                                    "Le decís hola. La piraña no contesta. Los peces son así."};
// Kept for the extinguisher alone.
inline constexpr Reply PIRANHA_CRUELTY{"Spray a fish in its own bowl? That would be plain cruel.",
                                       "¿Rociar a un pez en su propia pecera? Eso sería pura crueldad."};
// Answers every other item, from cheese to a key, so it cannot name what was offered.
inline constexpr Reply PIRANHA_NOT_FOOD{"That's no food for a piranha. It wants meat.",
                                        "Eso no es comida para una piraña. Quiere carne."};

inline constexpr Reply TUBE_LOOK{"The fishbowl's air-pump tube, bubbling away.",
                                 "El tubito de aire de la pecera, largando burbujas."};
// Goes with the pegged tube; taking the peg off brings TUBE_LOOK back.
inline constexpr Reply TUBE_LOOK_PEGGED{"No air for you, fishy. Not so tough now, are you?",
                                        "Sin aire, pescadito. Ahora no sos tan guapo, ¿eh?"};
// Reached only when the tube is pegged; without a peg the shared refusal is given instead.
inline constexpr Reply TUBE_TAKE_PEG{"You pull the peg off the tube. The bubbles come back.",
                                     "Sacás el broche del tubito. Vuelven las burbujas."};
inline constexpr Reply TUBE_PEG{"You clip the peg on the tube. The bubbles stop.",
                                "Le ponés el broche al tubito. Se cortan las burbujas."};

inline constexpr Reply FISHBOWL_LOOK{"A round fishbowl. Its only tenant has very sharp teeth.",
                                     "Una pecera redonda. Su único inquilino tiene dientes muy filosos."};
// Cheese and champagne are the two items with a joke of their own on the bowl; the rest get the
// shared refusal.
inline constexpr Reply FISHBOWL_CHEESE{"Cheese in the water? The piranha would be insulted.",
                                       "¿Queso en el agua? La piraña se ofendería."};
inline constexpr Reply FISHBOWL_CHAMPAGNE{"Champagne is wasted on a fish.",
                                          "El champán es un desperdicio para un pez."};

// Belongs to the closet body, which keeps no account of its doors, so it must suit them open or
// shut.
inline constexpr Reply CLOSET_LOOK{"A closet. Big enough to hide in.",
                                   "Un placard. Tan grande que te podés esconder adentro."};

}  // namespace Bedroom1Replies
