/*
 * Holds the balcony's spoken replies as constants, each a pair with the English text first and the
 * Spanish second. The item classes choose among them by status and by the item used, and pass the
 * chosen one to say(). Being inline constexpr, they can be included from several source files and
 * still be one object each, which lets tables and classes refer to them. The flying bird and the
 * sun answer mostly with text keys instead, so their lines are not here.
 */
#pragma once
// The balcony's own lines, in English and in River Plate Spanish.
#include "view/Reply.h"

namespace BalconyReplies {

// The bird that comes to perch.
inline constexpr Reply BIRD_FEATHER{"You pluck a feather from the bird. It hardly notices.",
                                    "Le sacás una pluma al pájaro. Ni se da cuenta."};
// The answer to every further try once the bird's status is taken.
inline constexpr Reply BIRD_ENOUGH{"You've got your feather. Leave the poor bird alone.",
                                   "Ya tenés tu pluma. Dejá tranquilo al pobre pájaro."};
// For the perching bird only; the flying one says the text under the key talkto_bird.
inline constexpr Reply BIRD_TALK{"Tweet? Sadly, you don't speak bird.", "¿Pío? Lástima que no hablás pájaro."};
// One line for both the knife and the flamethrower, so it names neither.
inline constexpr Reply BIRD_SCOLD{"Are you out of your mind? The bird has done nothing to you!",
                                  "¿Estás loco? ¡El pájaro no te hizo nada!"};
// Said along with an achievement; the snake stays in the bag.
inline constexpr Reply BIRD_SNAKE{"The snake eyes the bird hungrily. That would end in a mess.",
                                  "La serpiente mira al pájaro con hambre. Eso terminaría en un enchastre."};

// The pot holder on the railing and what lies in it.
inline constexpr Reply HOLDER_LOOK_EMPTY{"A pot holder fixed to the railing. There's no pot in it.",
                                         "Un portamaceta agarrado a la baranda. No tiene ninguna maceta."};
// Marks the step from the empty holder to the plate, which no action undoes.
inline constexpr Reply HOLDER_PUT_CHINA{"The plate fits the holder perfectly. Now it's wedged in.",
                                        "El plato entra justo en el portamaceta. Ahora quedó encajado."};
inline constexpr Reply HOLDER_LOOK_CHINA{"The plate is wedged tight in the holder.",
                                         "El plato quedó bien encajado en el portamaceta."};
// Heard while the plate is bare; with something takeable on it, taking means that thing and not
// the plate.
inline constexpr Reply HOLDER_TAKE_CHINA{"The plate is stuck. It's not coming out.",
                                         "El plato está trabado. No sale más."};
inline constexpr Reply HOLDER_PUT_FROZENBREAD{"You put the frozen bread on the plate.",
                                              "Ponés el pan congelado en el plato."};
inline constexpr Reply HOLDER_PUT_LEAF{"You put the leaf on the plate.", "Ponés la hoja en el plato."};
// The crumbs call the bird: this line goes with the signal that they have been placed.
inline constexpr Reply HOLDER_PUT_CRUMBS{"You scatter the crumbs on the plate. Come and get it, birdie!",
                                         "Desparramás las migas en el plato. ¡Vení a comer, pajarito!"};
// Shared by bread and the dry leaf when offered to the bare plate, so the wording has to suit
// both. Neither leaves the bag.
inline constexpr Reply HOLDER_NO_NEED{"No need to put that back on the plate.",
                                      "No hace falta volver a ponerlo en el plato."};
inline constexpr Reply HOLDER_LOOK_FROZENBREAD{"Frozen bread for the bird? It's no penguin.",
                                               "¿Pan congelado para el pájaro? No es un pingüino."};
inline constexpr Reply HOLDER_TAKE_FROZENBREAD{"You take the frozen bread back.", "Volvés a agarrar el pan congelado."};
// Said as the holder's status goes from frozen bread to bread; the next look or take then uses the
// bread lines below.
inline constexpr Reply HOLDER_THAW{"The lens focuses the sun on the bread. Thawed, nice and soft!",
                                   "La lupa concentra el sol en el pan. ¡Descongelado y blandito!"};
inline constexpr Reply HOLDER_LOOK_BREAD{"A whole loaf? That bird would need a much bigger beak.",
                                         "¿Un pan entero? Ese pájaro necesitaría un pico mucho más grande."};
inline constexpr Reply HOLDER_TAKE_BREAD{"You take the bread back.", "Volvés a agarrar el pan."};
inline constexpr Reply HOLDER_LOOK_CRUMBS{"Crumbs: just the right size for a little bird.",
                                          "Migas: justo del tamaño para un pajarito."};
// Crumbs cannot be taken back. They go only when crumbsEaten() clears the plate.
inline constexpr Reply HOLDER_TAKE_CRUMBS{"Leave them. They're the bird's now.", "Dejalas. Ahora son del pájaro."};
// Used for the fresh leaf and the dry one alike, so it must not say which it is; taking them has a
// line for each.
inline constexpr Reply HOLDER_LOOK_LEAF{"A leaf on a plate. That will hardly lure a bird.",
                                        "Una hoja en un plato. Con eso no vas a atraer a ningún pájaro."};
inline constexpr Reply HOLDER_TAKE_LEAF{"You take the leaf back.", "Volvés a agarrar la hoja."};
// Accompanies the smoke animation and the change from leaf to dry leaf.
inline constexpr Reply HOLDER_BURN{"The lens focuses the sun on the leaf. It's scorched dry!",
                                   "La lupa concentra el sol en la hoja. ¡Quedó chamuscada y seca!"};
inline constexpr Reply HOLDER_TAKE_DRYLEAF{"You take the dry leaf. Careful, it crumbles.",
                                           "Agarrás la hoja seca. Con cuidado, que se desarma."};
inline constexpr Reply HOLDER_LOOK_CHEESE{"Cheese for a bird? It's no mouse.",
                                          "¿Queso para un pájaro? No es un ratón."};
inline constexpr Reply HOLDER_TAKE_CHEESE{"You take the cheese back.", "Volvés a agarrar el queso."};

// The violet in its little pot.
inline constexpr Reply VIOLET_LOOK{"A little violet in a pot. It smells of spring.",
                                   "Una violetita en una maceta. Tiene olor a primavera."};
// Given to TakenOnceItem in the violet's constructor together with the look line, so Item_Violet
// does not say either itself.
inline constexpr Reply VIOLET_TAKE{"You take the violet.", "Agarrás la violeta."};

// The plant hanging from the long pot.
inline constexpr Reply PLANT_LOOK{"A plant hanging down from the long pot. Plenty of leaves.",
                                  "Una planta que cuelga de la jardinera. Tiene hojas de sobra."};
inline constexpr Reply PLANT_TAKE{"You pick a leaf from the plant.", "Le arrancás una hoja a la planta."};
// Said whenever the plant's status is no longer normal, after its one leaf has gone.
inline constexpr Reply PLANT_ENOUGH{"One leaf is enough. Leave the poor plant alone.",
                                    "Con una hoja alcanza. Dejá tranquila a la pobre planta."};

// The long plant pot and its soil.
inline constexpr Reply POT_LOOK{"A long plant pot full of dry, hard soil.",
                                "Una jardinera larga llena de tierra seca y dura."};
// A hint that a tool is needed: using the pot never digs, only the spoon used on it does.
inline constexpr Reply POT_USE{"The soil is too hard to dig with your bare hands.",
                               "La tierra está demasiado dura para cavar con las manos."};
// The three dig lines follow the pot's status, one for each use of the spoon, and must keep this
// order to make sense.
inline constexpr Reply POT_DIG1{"You dig with the spoon. Nothing but dirt.",
                                "Cavás con la cuchara. Nada más que tierra."};
inline constexpr Reply POT_DIG2{"You dig deeper. Still nothing but dirt.", "Cavás más hondo. Sigue sin haber nada."};
// Goes with the winter key, on the same use that takes the spoon away.
inline constexpr Reply POT_DIG3{"Clink! The spoon hits something. It looks like a key!",
                                "¡Clinc! La cuchara pega contra algo. ¡Parece una llave!"};

// The satellite dish.
inline constexpr Reply DISH_LOOK{"A satellite dish. It doesn't get a single channel.",
                                 "Una antena satelital. No agarra ni un canal."};
// Replaces the plain look as soon as the painted flag is set, in whichever position the dish
// stands.
inline constexpr Reply DISH_LOOK_PAINTED{"The silver dish shines in the sun. Don't look straight at it.",
                                         "La antena plateada brilla al sol. No la mires de frente."};
// The same line serves all three positions, so it does not tell the player which way the dish now
// points.
inline constexpr Reply DISH_TURN{"You turn the satellite dish.", "Girás la antena satelital."};
inline constexpr Reply DISH_PAINT{"You paint the dish silver. It gleams like a mirror!",
                                  "Pintás la antena de plateado. ¡Brilla como un espejo!"};

}  // namespace BalconyReplies
