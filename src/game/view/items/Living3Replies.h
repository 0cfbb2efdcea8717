/*
 * Holds the spoken text of the window wall's objects as compile-time constants, grouped by object
 * and without any logic. The two strings of a Reply go by place, English first and Spanish second,
 * so a swapped pair would still compile and show the wrong language. Being inline, the constants
 * can sit in a header that several sources include and still be one object each in the whole
 * program. Living3Painting stores a reference to the look it is given, which needs a Reply that
 * outlives it, as these constants do.
 */
#pragma once
// The window wall's own lines, in English and in River Plate Spanish.
#include "view/Reply.h"

namespace Living3Replies {

// The blinds and the strap that works them.
inline constexpr Reply BLINDS_SKULL{"You wedge the skull in the blinds. Now they're jammed open.",
                                    "Trabás la persiana con la calavera. Ahora quedó clavada arriba."};
inline constexpr Reply STRAP_LOOK{"The strap that raises and lowers the blinds.",
                                  "La cinta que sube y baja la persiana."};
inline constexpr Reply STRAP_LOOK_CUT{"What's left of the strap. It's no use anymore.",
                                      "Lo que queda de la cinta. Ya no sirve para nada."};
inline constexpr Reply STRAP_UP{"You pull the strap. The blinds go up.", "Tirás de la cinta. La persiana sube."};
inline constexpr Reply STRAP_DOWN{"You let the strap go. The blinds come down.", "Soltás la cinta. La persiana baja."};
// Here the strap is still whole and the skull holds the blinds; STRAP_USELESS is for a strap that
// is already cut. Mixing them up would tell the player about a state the wall isn't in.
inline constexpr Reply STRAP_STUCK{"The skull is jamming the blinds. The strap won't budge.",
                                   "La calavera traba la persiana. La cinta no se mueve."};
inline constexpr Reply STRAP_USELESS{"The strap is cut. It doesn't work anymore.",
                                     "La cinta está cortada. Ya no funciona."};
inline constexpr Reply STRAP_CUT{"You cut the strap off with the knife and keep it.",
                                 "Cortás la cinta con el cuchillo y te la guardás."};
inline constexpr Reply STRAP_CUT_ALREADY{"You already cut it. There's nothing left to cut.",
                                         "Ya la cortaste. No queda nada para cortar."};
// Makes sense only while the blinds still work. Once the skull has jammed them, the knife's answer
// is STRAP_CUT.
inline constexpr Reply STRAP_DONT_CUT{"Cut the strap? Then how would you work the blinds?",
                                      "¿Cortar la cinta? ¿Y después cómo manejás la persiana?"};

// The four paintings of the seasons.
inline constexpr Reply SPRING_LOOK{"An abstract painting in bright colours. Spring, maybe?",
                                   "Un cuadro abstracto de colores vivos. ¿La primavera, tal vez?"};
// The numbered lines go with the painting's move count: 1, 2 and 3, the last being
// Item_PaintingSpring::MOVES. A larger MOVES would need further lines here.
inline constexpr Reply SPRING_MOVE1{"The painting moves a little.", "El cuadro se mueve un poco."};
inline constexpr Reply SPRING_MOVE2{"The painting moves a bit more.", "El cuadro se mueve un poco más."};
// The hint belongs to the third shift and no earlier, since that is when the spring key falls to
// the floor.
inline constexpr Reply SPRING_MOVE3{"The painting shifts again. There's something behind it!",
                                    "El cuadro se corre otra vez. ¡Hay algo atrás!"};
// Names no season, so one line can serve any painting that stays put.
inline constexpr Reply PAINTING_STAYS{"The painting won't come off the wall.", "El cuadro no sale de la pared."};
inline constexpr Reply SUMMER_LOOK{"An abstract painting in warm colours. Summer, for sure.",
                                   "Un cuadro abstracto de colores cálidos. El verano, seguro."};
inline constexpr Reply FALL_LOOK{"An abstract painting in dull colours. It feels like fall.",
                                 "Un cuadro abstracto de colores apagados. Parece el otoño."};
inline constexpr Reply WINTER_LOOK{"An abstract painting in cold colours. Winter. Brrr.",
                                   "Un cuadro abstracto de colores fríos. El invierno. Brrr."};

// The key behind the spring painting, once it has fallen.
inline constexpr Reply SPRING_KEY_LOOK{"Something like a key is lying on the floor.",
                                       "Hay algo parecido a una llave tirado en el piso."};
inline constexpr Reply SPRING_KEY_TAKE{"You pick up the odd key.", "Levantás la llave rara."};

// The lemons and their little tree.
inline constexpr Reply LEMONS_NOTICE{"Lemons... wait, one of them isn't a lemon at all!",
                                     "Limones... un momento, ¡uno de esos no es un limón!"};
// Takes for granted that the player has already had LEMONS_NOTICE, which belongs to the first
// look.
inline constexpr Reply LEMONS_ODD{"One of those lemons looks a lot like a key.",
                                  "Uno de esos limones se parece mucho a una llave."};
// Gives no hint of a key, so it is true only when no odd lemon is left on the tree.
inline constexpr Reply LEMONS_LOOK{"Little lemons on a little tree.", "Limoncitos en un arbolito."};
inline constexpr Reply LEMONS_TAKE{"You pick the odd lemon. It's a key!", "Arrancás el limón raro. ¡Es una llave!"};
inline constexpr Reply LEMONS_NO_USE{"What for? Lemons are of no use to you.",
                                     "¿Para qué? Los limones no te sirven de nada."};
inline constexpr Reply TREE_LOOK{"A small lemon tree in a pot.", "Un limonero chiquito en una maceta."};
inline constexpr Reply TREE_TALK{"Lick a lemon tree? Far too sour for you.",
                                 "¿Lamer un limonero? Demasiado ácido para vos."};

}  // namespace Living3Replies
