/*
 * Keeps wording as compile-time pairs, English first and Spanish second, with no logic among them.
 * Code that answers the player picks a constant by name, so the choice between DIAL_LOOK_OFF and
 * DIAL_LOOK_ON, for example, has to be made there, from the state of the machine. A name gives the
 * object and, as a rule, the action and the state it fits. Both texts are plain literals, so a
 * swapped pair shows up on screen and not in the build.
 */
#pragma once
// The literal lines of the laundry corner ("kitchen_2"), its washing machine
// and its clothes line with the peg (which kitchen_3 shows too).
#include "view/Reply.h"

namespace Kitchen2Replies {

// inline lets several source files include this header and share one object for the line;
// constexpr makes the build fail if a Reply can no longer be made at compile time.
inline constexpr Reply WASHER_LOOK{"A washing machine. Older than it would like to admit.",
                                   "Un lavarropas. Más viejo de lo que le gustaría admitir."};

// Tells the player that something was learned. DIAL_LOOK_UNKNOWN and DIAL_USE_UNKNOWN are worded
// for the time before this line, so the three have to go on agreeing.
inline constexpr Reply INSTRUCTIONS_FIRST_READ{"You read the instructions. Now you know how the washer works.",
                                               "Leés las instrucciones. Ahora sabés cómo funciona el lavarropas."};
inline constexpr Reply INSTRUCTIONS_READ_AGAIN{"You already know how to use it. Reading it twice washes nothing.",
                                               "Ya sabés cómo usarlo. Leerlo dos veces no lava nada."};

// Does not say whether the machine is running, so it stays true in all of its states.
inline constexpr Reply DIAL_LOOK_UNKNOWN{"The controls. Lots of symbols for something that only spins.",
                                         "Los controles. Muchos símbolos para algo que sólo gira."};
inline constexpr Reply DIAL_LOOK_OFF{"The controls. The machine is off.", "Los controles. El lavarropas está apagado."};
inline constexpr Reply DIAL_LOOK_ON{"The controls. The machine is on.", "Los controles. El lavarropas está prendido."};
inline constexpr Reply DIAL_LOOK_STARTED{"The controls. A washing cycle has started.",
                                         "Los controles. Arrancó un lavado."};
inline constexpr Reply DIAL_USE_UNKNOWN{"Better find out how it works before you press anything.",
                                        "Mejor averiguá cómo funciona antes de apretar nada."};
// Blames a broken part, so it fits a use before the repair and would be untrue after it.
// DIAL_USE_FIXED is the line for the use that switches the machine on.
inline constexpr Reply DIAL_USE_OFF{"Nothing happens. Something inside is broken.",
                                    "No pasa nada. Algo adentro está roto."};
inline constexpr Reply DIAL_USE_FIXED{"You switch the washing machine on. It hums happily.",
                                      "Prendés el lavarropas. Zumba contento."};
// Says that the drum is empty, so it would be wrong with the bottle inside. With the champagne
// loaded, CYCLE_STARTS is the matching answer.
inline constexpr Reply DIAL_USE_ON{"It's empty. Washing nothing is a waste of water.",
                                   "Está vacío. Lavar nada es tirar el agua."};
inline constexpr Reply DIAL_USE_STARTED{"It's already washing. Let it finish.", "Ya está lavando. Dejalo terminar."};
// Rules out a second cycle: the first has shaken the bottle, and DRUM_SHAKEN_ALREADY warns that
// more would burst it.
inline constexpr Reply DIAL_USE_STOPPED{"The wash is over. Once was enough.",
                                        "El lavado terminó. Con una vez alcanza."};

inline constexpr Reply DOOR_LOCKED{"The door won't open. The machine keeps it locked.",
                                   "La puerta no abre. El lavarropas la tiene trabada."};

// The looks follow the bottle: empty drum, champagne waiting, spinning, then clean and shaken.
// DRUM_LOOK_SHOOK stands before DRUM_LOOK_SPINNING, so the order here is not the order of play.
inline constexpr Reply DRUM_LOOK_EMPTY{"The drum is empty.", "El tambor está vacío."};
inline constexpr Reply DRUM_LOOK_CHAMPAGNE{"The champagne waits in the drum for its wash.",
                                           "El champán espera su lavado en el tambor."};
inline constexpr Reply DRUM_LOOK_SHOOK{"The bottle is spotless now. And thoroughly shaken.",
                                       "La botella quedó impecable. Y bien batida."};
inline constexpr Reply DRUM_LOOK_SPINNING{"The bottle spins round and round.", "La botella da vueltas y vueltas."};
inline constexpr Reply DRUM_TAKE_CHAMPAGNE{"You take the champagne back out.", "Sacás el champán de nuevo."};
// The shaking matters at the cupboard: Item_ToiletKey gives up its key to the shaken champagne and
// answers the plain one with KEY_SHAKE_FIRST.
inline constexpr Reply DRUM_TAKE_SHOOK{"You take out the bottle. Clean, and very, very shaken.",
                                       "Sacás la botella. Limpia, y muy, muy batida."};
inline constexpr Reply DRUM_OPEN_BOTTLE{"An open bottle in the washer? It would spill everywhere.",
                                        "¿Una botella abierta en el lavarropas? Se volcaría todo."};
inline constexpr Reply DRUM_PUT_CHAMPAGNE{"You put the bottle into the washing machine.",
                                          "Metés la botella en el lavarropas."};
inline constexpr Reply DRUM_SHAKEN_ALREADY{"It's shaken enough already. Any more and it explodes.",
                                           "Ya está bastante batida. Un poco más y explota."};

// Three answers to an attempt to start a wash: door open, bottle loaded, drum empty. Of these,
// CYCLE_STARTS alone reports a change.
inline constexpr Reply CYCLE_DOOR_OPEN{"Not with the door open. Unless you fancy mopping the floor.",
                                       "No con la puerta abierta. Salvo que tengas ganas de trapear."};
inline constexpr Reply CYCLE_STARTS{"You start a washing cycle. The champagne starts to spin.",
                                    "Arrancás un lavado. El champán empieza a girar."};
inline constexpr Reply CYCLE_DRUM_EMPTY{"The drum is empty. There's nothing to wash.",
                                        "El tambor está vacío. No hay nada para lavar."};

inline constexpr Reply SIDE_COVER_NOTHING_YET{"A cover on the side of the machine. Nothing to do there yet.",
                                              "Una tapa al costado del lavarropas. Por ahora, nada que hacer ahí."};
inline constexpr Reply SIDE_COVER_CLOSER{"You take a closer look at the side of the machine.",
                                         "Mirás de cerca el costado del lavarropas."};
inline constexpr Reply SIDE_COVER_FIXED{"The machine is fixed. No need to open it up again.",
                                        "El lavarropas está arreglado. No hace falta abrirlo otra vez."};

// The laundry is either smelly or fresh, and its look and take lines have one version for each.
// The use lines go further: the stench keeps the player away, then the clothes give up the mallet,
// then nothing more.
inline constexpr Reply LAUNDRY_LOOK_SMELLY{"Dirty clothes. The stink could wake the dead.",
                                           "Ropa sucia. El olor levanta a un muerto."};
inline constexpr Reply LAUNDRY_LOOK_FRESH{"Dirty clothes that smell of lavender now.",
                                          "Ropa sucia que ahora huele a lavanda."};
inline constexpr Reply LAUNDRY_TAKE_SMELLY{"You're not touching that. The stench!", "Eso no lo tocás. ¡Qué baranda!"};
inline constexpr Reply LAUNDRY_TAKE_FRESH{"Dirty clothes. You have no use for them.",
                                          "Ropa sucia. No te sirve para nada."};
inline constexpr Reply LAUNDRY_USE_SMELLY{"You can't get near it. The stench is unbearable.",
                                          "No te podés acercar. El olor es insoportable."};
inline constexpr Reply LAUNDRY_FIND_MALLET{"You dig through the clothes... and find a mallet!",
                                           "Revolvés la ropa... ¡y encontrás un mazo!"};
inline constexpr Reply LAUNDRY_NOTHING_MORE{"Nothing else in there but odd socks.",
                                            "No queda nada más que medias sin par."};
// Marks the change from smelly to fresh. A second spray has LAUNDRY_FRESH_ALREADY, so the win need
// not be announced twice.
inline constexpr Reply LAUNDRY_SPRAY{"You spray the clothes. Lavender wins.", "Rociás la ropa. Ganó la lavanda."};
inline constexpr Reply LAUNDRY_FRESH_ALREADY{"They smell fresh enough already.", "Ya huelen bastante bien."};

inline constexpr Reply BASKET_LOOK{"A basket for dirty clothes.", "Un canasto para la ropa sucia."};

inline constexpr Reply LINE_LOOK{"Wires for drying clothes.", "Alambres para colgar la ropa."};
inline constexpr Reply LINE_TAKE{"You can't cut it with your bare hands.", "No lo podés cortar con las manos."};
inline constexpr Reply LINE_PEG_BACK{"You put the peg back on the line.", "Volvés a poner el broche en la soga."};

// Looks and takes come in two versions, for the bare peg and for the peg with the mirror. Taking
// from a loaded peg gives the mirror and not the peg, so PEG_TAKE would be untrue then.
inline constexpr Reply PEG_LOOK{"A clothes peg on the line.", "Un broche de la ropa en la soga."};
inline constexpr Reply PEG_LOOK_MIRROR{"The piece of mirror hangs from the peg.",
                                       "El pedazo de espejo cuelga del broche."};
inline constexpr Reply PEG_TAKE{"You take the peg off the line.", "Sacás el broche de la soga."};
inline constexpr Reply PEG_TAKE_MIRROR{"You take the mirror off the peg.", "Sacás el espejo del broche."};
inline constexpr Reply PEG_HANG_MIRROR{"You hang the piece of mirror on the peg.",
                                       "Colgás el pedazo de espejo del broche."};

}  // namespace Kitchen2Replies
