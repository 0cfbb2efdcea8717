/*
 * Supplies the lines for the bedroom door, the painting, the mirror piece and the safe as
 * compile-time constants; the drawers and keys of this wall use catalogue ids instead.
 */
#pragma once
// The safe wall's own lines, in English and Spanish.
#include "view/Reply.h"

namespace Living2Replies {

inline constexpr Reply DOOR_ROOMKEY_FITS{"The key fits! The bedroom door unlocks.",
                                         "¡La llave entra! La puerta del cuarto se destraba."};
// Said while the painting's status is "normal"; every other status gets PAINTING_LOOK_ON_FLOOR.
inline constexpr Reply PAINTING_LOOK_HANGING{"A rainbow over a meadow. Something up over that rainbow looks wrong.",
                                             "Un arcoíris sobre un prado. Algo más allá del arcoíris no cuadra."};
inline constexpr Reply PAINTING_LOOK_ON_FLOOR{"The painting lies on the floor, face to the wall.",
                                              "El cuadro está en el piso, mirando a la pared."};
inline constexpr Reply PAINTING_MOVE_AWAY{"You lift the painting off its nail and set it down.",
                                          "Descolgás el cuadro y lo dejás en el piso."};
inline constexpr Reply PAINTING_HANG_BACK{"You hang the painting back where it was.",
                                          "Volvés a colgar el cuadro donde estaba."};
// Heard only while the painting hangs: offered to a painting on the floor, the mirror piece gets
// the general refusal.
inline constexpr Reply PAINTING_MIRROR_FITS{"The mirror piece fits the frame's corner perfectly.",
                                            "El pedazo de espejo calza justo en la esquina del marco."};
inline constexpr Reply SAFE_LOOK{"A safe behind a painting. The oldest trick in the book.",
                                 "Una caja fuerte detrás de un cuadro. El truco más viejo del mundo."};

}  // namespace Living2Replies
