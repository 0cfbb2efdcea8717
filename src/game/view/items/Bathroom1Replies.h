/*
 * Holds the texts for one bathroom wall as pairs, the English line first and the Spanish one
 * second. The item classes choose among them by status and pass the chosen pair to say(), so a
 * text here can serve several states and has to read well in each. The constants are inline, so
 * any number of source files can include them and still share one definition.
 */
#pragma once
// The literal lines of the bathroom wall with the mirror cabinet ("toilet_1").
#include "view/Reply.h"

namespace Bathroom1Replies {
// Said whatever the status, so the line has to suit the living and the dead cockroach alike. The
// Spanish addresses the player as "vos" (odiás, agarrás, abrís), and a new line should keep that
// form. Accents and opening marks are typed directly, so the file's encoding must be the one the
// compiler expects.
inline constexpr Reply COCKROACH_LOOK{"A cockroach. Ugh! You hate cockroaches.",
                                      "Una cucaracha. ¡Puaj! Odiás las cucarachas."};
inline constexpr Reply COCKROACH_TAKE{"You're not going anywhere near that beast.",
                                      "No te acercás a ese bicho ni loco."};
inline constexpr Reply COCKROACH_TAKE_DEAD{"You pick up the dead cockroach. You still hate it.",
                                           "Agarrás la cucaracha muerta. La seguís odiando."};
// Also said for any status, dead included.
inline constexpr Reply COCKROACH_USE{"Squash it with your bare hand? Out of the question.",
                                     "¿Aplastarla con la mano? Ni se te ocurra."};
inline constexpr Reply COCKROACH_TALK{"Hello, cockroach. Would you kindly drop dead?",
                                      "Hola, cucaracha. ¿Serías tan amable de morirte?"};
inline constexpr Reply COCKROACH_TALK_DEAD{"Who's laughing now, cockroach? Not you.",
                                           "¿Y ahora quién se ríe, cucaracha? Vos no."};
inline constexpr Reply COCKROACH_MATCHBOX{"You'd have to get far too close to try that.",
                                          "Para eso tendrías que acercarte demasiado. Ni loco."};
// Spoken before the burning run starts; its closing "Uh-oh" comes ahead of the curtain catching
// fire at frame 32.
inline constexpr Reply COCKROACH_FLAMETHROWER{"Die, you filthy bug! Aaargh!... Uh-oh.",
                                              "¡Morite, bicho asqueroso! ¡Aaah!... Uy, uy, uy."};
// The cockroach's own code says neither of the two mallet lines: it only sends
// signalOnMalletUsedOnCockroach, and the answer is left to whoever listens.
inline constexpr Reply MALLET_MISSED_AGAIN{"You already missed it once. You stand no chance with that.",
                                           "Ya le erraste una vez. Con eso no tenés ninguna chance."};
inline constexpr Reply MALLET_SHATTERS{"You swing the mallet... and smash the mirror to pieces!",
                                       "Revoleás el mazo... ¡y hacés pedazos el espejo!"};
// The fallback for looking: it is said for any status other than on fire or gone.
inline constexpr Reply CURTAIN_LOOK{"A shower curtain. You never know what's behind one.",
                                    "Una cortina de baño. Nunca se sabe qué hay detrás."};
inline constexpr Reply CURTAIN_LOOK_FIRE{"The curtain is on fire! Somebody should do something!",
                                         "¡La cortina está en llamas! ¡Alguien tiene que hacer algo!"};
inline constexpr Reply CURTAIN_LOOK_GONE{"What's left of the shower curtain. Not much.",
                                         "Lo que queda de la cortina del baño. No mucho."};
inline constexpr Reply CURTAIN_TAKE_FIRE{"Way too hot to handle!", "¡Quema demasiado para agarrarla!"};
// Only for the untouched curtain. Once it is gone, using it gives the general refusal instead of a
// line from here.
inline constexpr Reply CURTAIN_USE{"Draw it? There might be a mummy behind it. No thanks.",
                                   "¿Correrla? Capaz que hay una momia atrás. No, gracias."};
inline constexpr Reply CURTAIN_USE_FIRE{"You reach for the burning curtain... and think better of it.",
                                        "Vas a agarrar la cortina en llamas... y lo pensás mejor."};
inline constexpr Reply CURTAIN_TALK_FIRE{"You blow as hard as you can. It's hardly enough.",
                                         "Soplás con todas tus fuerzas. No alcanza ni de cerca."};
// Speaks of the fire as out, although the curtain keeps its burning status until the smoke cloud
// has reached its burnt-out frame.
inline constexpr Reply CURTAIN_EXTINGUISHER{"Fssssh! You put the fire out with the extinguisher.",
                                            "¡Fssssh! Apagás el fuego con el matafuegos."};
inline constexpr Reply TAPS_LOOK{"Hot and cold water taps.", "Las canillas del agua fría y caliente."};
inline constexpr Reply TAPS_USE{"You turn them. Not a drop: there's no water.", "Las abrís. Ni una gota: no hay agua."};
inline constexpr Reply CABINET_LOOK{"The mirror cabinet. A disgusting, creepy monster sits on it.",
                                    "El armario del espejo. Hay un monstruo asqueroso sentado encima."};
// Serves two states, the broken cabinet and the one that can be opened but is closed, so it should
// mention neither the cockroach nor the door.
inline constexpr Reply CABINET_LOOK_BROKEN{"Seven years of bad luck. As if you needed more.",
                                           "Siete años de mala suerte. Como si te faltara."};
inline constexpr Reply CABINET_LOOK_OPENED{"The mirror cabinet is open.", "El armario del espejo está abierto."};
// Said for the whole and the broken cabinet, the two states in which it can't be opened yet.
inline constexpr Reply CABINET_USE_MONSTER{"Not with that monster sitting right there.",
                                           "No con ese monstruo ahí sentado."};
inline constexpr Reply CABINET_OPEN{"You open the cabinet. There's hardly anything in it.",
                                    "Abrís el armario. No hay casi nada adentro."};
inline constexpr Reply CABINET_CLOSE{"You close the cabinet.", "Cerrás el armario."};
inline constexpr Reply CABINET_TALK{"Mirror, mirror, who's the fairest of them... ugh, that cockroach!",
                                    "Espejito, espejito, ¿quién es el más lindo...? ¡Uh, esa cucaracha!"};
inline constexpr Reply KIT_LOOK{"A first-aid kit.", "Un botiquín de primeros auxilios."};
inline constexpr Reply KIT_LOOK_OPENED{"All that trouble, and the first-aid kit is empty.",
                                       "Tanto lío, y el botiquín está vacío."};
// Shared by the three pieces that can be picked up, so the wording must not tell one from another.
inline constexpr Reply PIECE_LOOK{"A piece of the mirror you shattered.", "Un pedazo del espejo que rompiste."};
inline constexpr Reply PIECE_TAKE{"You carefully pick up the piece of mirror.",
                                  "Agarrás con cuidado el pedazo de espejo."};
// For the shards that stay behind; unlike the pieces they have no line for being taken, only the
// refusal below.
inline constexpr Reply SHARDS_LOOK{"Loads of sharp shards. Mind your fingers.",
                                   "Un montón de vidrios filosos. Cuidado con los dedos."};
inline constexpr Reply SHARDS_TAKE{"You'd cut yourself to ribbons. Leave them be.",
                                   "Te cortarías toda la mano. Dejalos."};
}  // namespace Bathroom1Replies
