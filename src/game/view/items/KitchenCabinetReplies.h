/*
 * Keeps the wording for the cupboard's objects as compile-time pairs, English then Spanish; the
 * choice among them is made in the item classes.
 */
#pragma once
// The kitchen cupboard's own lines.
#include "view/Reply.h"

namespace KitchenCabinetReplies {

// Shared by the three doors, so it must not say which one it is. HingedItem is given these lines
// in the order look, open, close.
inline constexpr Reply DOOR_LOOK{"A cupboard door.", "Una puerta de la alacena."};
inline constexpr Reply DOOR_OPEN{"You open the cupboard door.", "Abrís la puerta de la alacena."};
inline constexpr Reply DOOR_CLOSE{"You close the cupboard door.", "Cerrás la puerta de la alacena."};
inline constexpr Reply CUPBOARD_LOOK{"The kitchen cupboard. Its shelves could use a dusting.",
                                     "La alacena de la cocina. A los estantes les falta un plumero."};
inline constexpr Reply JARS_LOOK{"Jars of this and that. Nothing of interest.",
                                 "Frascos de esto y aquello. Nada interesante."};
inline constexpr Reply JARS_TAKE{"Nothing in those jars is worth taking.",
                                 "En esos frascos no hay nada que valga la pena."};
inline constexpr Reply JARS_TALK{"You're not that hungry.", "No tenés tanta hambre."};
inline constexpr Reply PLATES_LOOK{"A stack of porcelain plates.", "Una pila de platos de porcelana."};
inline constexpr Reply PLATES_TAKE{"You take one of the porcelain plates.", "Agarrás uno de los platos de porcelana."};
// Said when the stack already has its taken status, in place of handing out a second plate.
inline constexpr Reply PLATES_TAKEN_ALREADY{"One plate is plenty. Leave the rest.",
                                            "Con un plato alcanza. Dejá el resto."};
inline constexpr Reply KEY_LOOK{"Something glints on top of the cupboard. A key?",
                                "Algo brilla arriba de la alacena. ¿Una llave?"};
// Answers both a take and a use of the key, so it names neither action.
inline constexpr Reply KEY_OUT_OF_REACH{"It's too high up. You can't reach it.", "Está muy alto. No llegás."};
inline constexpr Reply KEY_KNOCKED_DOWN{"Pop! The cork shoots up and knocks the key right into your hands!",
                                        "¡Pum! El corcho sale disparado y la llave te cae justo en las manos."};
// Said for the unshaken champagne. DRUM_TAKE_SHOOK in Kitchen2Replies tells of the bottle that
// meets this wish.
inline constexpr Reply KEY_SHAKE_FIRST{"The cork won't budge. If only the bottle were well shaken...",
                                       "El corcho no se mueve. Si la botella estuviera bien sacudida..."};

}  // namespace KitchenCabinetReplies
