/*
 * Holds the texts the first kitchen wall answers with, as Reply constants that pair an English
 * line with its Spanish one, in that order. There is no logic here: the items choose a line by
 * their status or by the item used on them, so an object with several stages has one line for
 * each. The constants are inline, so every source that includes the header shares one object per
 * name with one address. That matters to the FixedItem classes, which pass their use replies by
 * pointer.
 */
#pragma once
// The first kitchen wall's own lines.
#include "view/Reply.h"

namespace Kitchen1Replies {

// Things that only answer a look, or a use with no effect.
inline constexpr Reply DARKNESS_LOOK{"It's too dark in that corner to see a thing.",
                                     "En ese rincón está tan oscuro que no se ve nada."};
// Item_Pipes passes this look line alone; the pointer to a use reply is an optional argument of
// FixedItem.
inline constexpr Reply PIPES_LOOK{"The drain pipe under the sink.", "El caño del desagüe de la pileta."};
// The number of holes is a clue. It has to agree with the three pins in PLUG_LOOK_UNPLUGGED, the
// two pins in PLUG_LOOK_ADAPTOR and the count in PLUG_NO_FIT, in both languages.
inline constexpr Reply SOCKET_LOOK{"A wall socket with two holes. Just two.",
                                   "Un enchufe de pared con dos agujeros. Nada más que dos."};
inline constexpr Reply TAPS_LOOK{"Hot and cold: the two valves of the sink.",
                                 "Fría y caliente: las dos llaves de la pileta."};
// Item_KitchenTaps passes the address of this constant to its base class, so it must stay an
// object that lives as long as the program, as a namespace constant does.
inline constexpr Reply TAPS_USE{"You turn both valves. Not a single drop comes out.",
                                "Abrís las dos llaves. No sale ni una gota."};
inline constexpr Reply OVEN_LOOK{"An old gas oven.", "Un horno a gas, viejo."};
// Spoken for the oven's body. The door is a separate item with the OVEN_DOOR lines, and the cut
// gas here is why OVEN_DOOR_OPEN calls the oven not even warm.
inline constexpr Reply OVEN_USE{"It won't light. The gas has been cut off.", "No prende. Cortaron el gas."};
// The fridge's body has no use reply; opening belongs to Item_FridgeDoor, a separate hinged item.
inline constexpr Reply FRIDGE_LOOK{"The fridge. It hums quietly to itself.",
                                   "La heladera. Zumba bajito, para ella sola."};
inline constexpr Reply FRIDGE_DRAWER_LOOK{"The vegetable drawer of the fridge.", "El verdulero de la heladera."};
// Item_FridgeDrawer is a FixedItem and not a HingedDrawerItem, so it has no open state and needs
// no opening or closing lines.
inline constexpr Reply FRIDGE_DRAWER_USE{"It's stuck. It won't open.", "Está trabado. No abre."};

// Doors and drawers.
inline constexpr Reply CABINET_LOOK{"A kitchen cabinet.", "Un mueble de cocina."};
// Names neither the door nor what is behind it, so the wording is true of both cabinet doors.
inline constexpr Reply CABINET_OPEN{"You open the cabinet door.", "Abrís la puerta del mueble."};
inline constexpr Reply CABINET_CLOSE{"You close the cabinet door.", "Cerrás la puerta del mueble."};
inline constexpr Reply FRIDGE_DOOR_LOOK{"The fridge door.", "La puerta de la heladera."};
inline constexpr Reply FRIDGE_DOOR_OPEN{"You open the fridge. A breath of cold air.",
                                        "Abrís la heladera. Sale un aire helado."};
inline constexpr Reply FRIDGE_DOOR_CLOSE{"You close the fridge.", "Cerrás la heladera."};
// Says nothing of the contents. Of the three drawers one holds the spoon, one the knife and one
// nothing, so a text that named a content would be false for the other two.
inline constexpr Reply DRAWER_LOOK{"A kitchen drawer.", "Un cajón de la cocina."};
inline constexpr Reply DRAWER_OPEN{"You open the drawer.", "Abrís el cajón."};
inline constexpr Reply DRAWER_CLOSE{"You close the drawer.", "Cerrás el cajón."};
inline constexpr Reply OVEN_DOOR_LOOK{"The oven. Its door is a little greasy.",
                                      "El horno. La puerta está medio grasosa."};
// Tells the player that there is nothing to find inside; the text would have to change if the oven
// ever held an item.
inline constexpr Reply OVEN_DOOR_OPEN{"You open the oven. Empty, and not even warm.",
                                      "Abrís el horno. Vacío, y ni siquiera tibio."};
inline constexpr Reply OVEN_DOOR_CLOSE{"You close the oven.", "Cerrás el horno."};
inline constexpr Reply FAUCET_LOOK{"The sink's faucet, on a swivel arm.",
                                   "La canilla de la pileta, con un caño que gira."};
// Gives no direction, so it reads right whether the arm swings up or back. Swinging it is also the
// answer to SINK_PLATE_NO_FIT.
inline constexpr Reply FAUCET_USE{"You swing the faucet around. Some water would be nice too.",
                                  "Girás la canilla. Un poco de agua tampoco vendría mal."};

// What the drawers and the fridge hold.
inline constexpr Reply SPOON_LOOK{"A sturdy metal spoon.", "Una cuchara de metal, bien firme."};
inline constexpr Reply SPOON_TAKE{"You take the spoon.", "Agarrás la cuchara."};
inline constexpr Reply KNIFE_LOOK{"A kitchen knife. A sharp one.", "Un cuchillo de cocina. Bien afilado."};
// The knife is what ICICLES_CUT needs later on.
inline constexpr Reply KNIFE_TAKE{"You take the knife. Careful with that.", "Agarrás el cuchillo. Cuidado con eso."};
// The frozen state matters to the blender: only thawed bread becomes crumbs, and BLENDER_TOO_HARD
// repeats the comparison with a rock.
inline constexpr Reply BREAD_LOOK{"A loaf of bread, frozen solid.", "Un pan congelado, duro como una piedra."};
inline constexpr Reply BREAD_TAKE{"You take the frozen bread.", "Agarrás el pan congelado."};
inline constexpr Reply BREAD_TALK{"You lick the frozen bread and nearly leave your tongue on it.",
                                  "Lamés el pan congelado y casi te quedás pegado de la lengua."};
inline constexpr Reply COKE_LOOK{"A can of cola, nice and cold.", "Una lata de gaseosa cola, bien fría."};
inline constexpr Reply COKE_TAKE{"You take the can of cola.", "Agarrás la lata de gaseosa."};
// A refusal, so the can stays whole for the sink, where SINK_COKE_POURED uses it.
inline constexpr Reply COKE_TALK{"Not now. It might come in handy for something else.",
                                 "Ahora no. Capaz que sirve para otra cosa."};
inline constexpr Reply CHEESE_LOOK{"A huge block of cheese. There's plenty of it.",
                                   "Un pedazo enorme de queso. Hay de sobra."};
// Speaks of a chunk and not of the cheese, because the block stays and the same line must read
// well on every further take.
inline constexpr Reply CHEESE_TAKE{"You break off a chunk of cheese.", "Te llevás un pedazo de queso."};
inline constexpr Reply CHEESE_TALK{"You nibble a corner. Strong stuff.",
                                   "Le das un mordisquito a una punta. Es fuerte."};
inline constexpr Reply ICICLES_LOOK{"Icicles hang from the top of the freezer.",
                                    "Del techo del freezer cuelgan carámbanos de hielo."};
// The answer to bare hands. It hints that a tool is needed without naming the knife.
inline constexpr Reply ICICLES_TAKE{"They're frozen fast. Your fingers won't do.",
                                    "Están pegados por el hielo. Con los dedos no salen."};
inline constexpr Reply ICICLES_TALK{"You lick an icicle. It tastes of freezer.",
                                    "Chupás un carámbano. Tiene gusto a freezer."};
// Fits the "taken" status: one icicle a game is the limit, and this line explains the refusal of a
// second.
inline constexpr Reply ICICLES_HAVE_ONE{"You already cut one off. One is enough.", "Ya cortaste uno. Con uno alcanza."};
inline constexpr Reply ICICLES_CUT{"You cut off an icicle with the knife.", "Con el cuchillo cortás un carámbano."};

// The blender, its plug and the adaptor.
inline constexpr Reply PLUG_LOOK_UNPLUGGED{"The blender is unplugged. Its plug has three pins.",
                                           "La licuadora está desenchufada. La ficha tiene tres patas."};
// One of three look lines, one for each status of the plug. The adaptor turns three pins into two,
// the number SOCKET_LOOK gives for the holes.
inline constexpr Reply PLUG_LOOK_ADAPTOR{"The adaptor sits on the plug. Two pins now.",
                                         "La ficha tiene puesto el adaptador. Ahora son dos patas."};
inline constexpr Reply PLUG_LOOK_PLUGGED{"The blender is plugged in and ready to go.",
                                         "La licuadora está enchufada y lista para usar."};
// Undoes PLUG_ADAPTOR_FITTED, so it is true only while the adaptor is on the plug and the plug is
// out of the socket.
inline constexpr Reply PLUG_TAKE_ADAPTOR{"You pull the adaptor off the plug.", "Le sacás el adaptador a la ficha."};
// The puzzle in numbers: three pins against two holes fail, and with the adaptor two pins against
// two holes fit.
inline constexpr Reply PLUG_NO_FIT{"Three pins, two holes. The plug won't go into the socket.",
                                   "Tres patas, dos agujeros. La ficha no entra en el enchufe."};
inline constexpr Reply PLUG_IN{"You plug the blender in.", "Enchufás la licuadora."};
inline constexpr Reply PLUG_OUT{"You unplug the blender.", "Desenchufás la licuadora."};
inline constexpr Reply PLUG_ADAPTOR_FITTED{"You fit the adaptor onto the plug.", "Le ponés el adaptador a la ficha."};
inline constexpr Reply BLENDER_LOOK{"A blender. It has seen better days.", "Una licuadora. Tuvo épocas mejores."};
inline constexpr Reply BLENDER_USE_UNPLUGGED{"Nice try. Blenders work better plugged in.",
                                             "Buen intento. Las licuadoras andan mejor enchufadas."};
// The blender's statuses tell only whether it is plugged in. It has none for being filled, so a
// plugged blender that is used by itself can always be called empty.
inline constexpr Reply BLENDER_USE_EMPTY{"It whirs away at nothing. It's empty.",
                                         "Gira y gira en el aire. Está vacía."};
inline constexpr Reply BLENDER_TALK{"Put your tongue in a blender? Not a chance.",
                                    "¿Meter la lengua en una licuadora? Ni loco."};
// Gives no reason, unlike BLENDER_USE_UNPLUGGED, which points to the plug.
inline constexpr Reply BLENDER_NOT_WORKING{"The blender isn't working.", "La licuadora no anda."};
// Bread goes in and comes out as crumbs within one answer, which is why nothing has to remember a
// loaf inside. It takes a plugged blender and thawed bread.
inline constexpr Reply BLENDER_CRUMBS{"Whirr! The bread comes out as breadcrumbs.",
                                      "¡Brrrr! El pan sale hecho pan rallado."};
inline constexpr Reply BLENDER_TOO_HARD{"It's frozen rock hard. The blender would break.",
                                        "Está congelado, duro como una piedra. Rompería la licuadora."};
inline constexpr Reply BLENDER_REFUSE{"You'd rather not blend that.", "Eso mejor no lo licuás."};

// The sink and its mixture.
inline constexpr Reply SINK_LOOK_VOMIT{"Someone threw up in the sink. Disgusting.",
                                       "Alguien vomitó en la pileta. Qué asco."};
// The look, lick and plate lines follow the sink's three stages: "normal" is the vomit, "coke"
// adds the cola and "soda" the baking soda. A new stage would need a line in each of these sets.
inline constexpr Reply SINK_LOOK_COKE{"Vomit and cola. Somehow it looks even worse.",
                                      "Vómito con gaseosa. No sé cómo, pero se ve peor."};
inline constexpr Reply SINK_LOOK_SODA{"A bubbling, fizzing mixture. It looks dangerous.",
                                      "Una mezcla que burbujea y hace espuma. Parece peligrosa."};
// The one lick that really happens, and the one that counts among the disgusting things. The lines
// for the later stages refuse, so the chance is gone once the cola is poured.
inline constexpr Reply SINK_LICK_VOMIT{"You swore you never would. Then you did. Yuck!",
                                       "Juraste que nunca lo harías. Y lo hiciste. ¡Puaj!"};
inline constexpr Reply SINK_LICK_COKE{"Vomit with cola? Not even on a dare.", "¿Vómito con gaseosa? Ni por apuesta."};
inline constexpr Reply SINK_LICK_SODA{"Lick that fizzing brew? It would be your very last lick.",
                                      "¿Lamer esa espuma? Sería lo último que lamés en tu vida."};
inline constexpr Reply SINK_COKE_POURED{"You pour the cola over the vomit. It fizzes a little.",
                                        "Echás la gaseosa sobre el vómito. Hace un poco de espuma."};
inline constexpr Reply SINK_PLATE_DIRTY{"Put the plate in there? It would only get dirtier.",
                                        "¿Meter el plato ahí? Sólo se ensuciaría más."};
// Keeps the order of the recipe: the cola has to come before the baking soda.
inline constexpr Reply SINK_SODA_TOO_EARLY{"Baking soda on plain vomit? Not yet.",
                                           "¿Bicarbonato sobre el vómito solo? Todavía no."};
inline constexpr Reply SINK_SODA_MIXED{"You add the baking soda. The mixture bubbles like mad!",
                                       "Agregás el bicarbonato. ¡La mezcla burbujea como loca!"};
// Suits the "coke" stage, where only the soda is lacking. On plain vomit SINK_PLATE_DIRTY is the
// fitting answer, since it does not yet speak of a mixture.
inline constexpr Reply SINK_PLATE_HINT{"The mixture needs one more ingredient first.",
                                       "A la mezcla todavía le falta un ingrediente."};
inline constexpr Reply SINK_PLATE_SHINES{"You dip the plate in the mixture. It comes out shiny!",
                                         "Metés el plato en la mezcla. ¡Sale reluciente!"};
// Concerns room and not the mixture: the plate gets in only while the faucet is swung "up". The
// question at the end gives the player that step.
inline constexpr Reply SINK_PLATE_NO_FIT{"The plate won't fit under the faucet. Maybe move the faucet?",
                                         "El plato no entra abajo de la canilla. ¿Y si corrés la canilla?"};

// The matchbox in the dark corner.
inline constexpr Reply MATCHBOX_LOOK_DARK{"Something is lying in the dark corner. You can't make it out.",
                                          "Hay algo en el rincón oscuro. No se distingue qué es."};
// Like the look line, it speaks for the "dark" status and must not name the matchbox, which the
// player cannot make out until the sunbeam falls on it.
inline constexpr Reply MATCHBOX_TAKE_DARK{"You're not putting your hand in there blind. Who knows what's in it.",
                                          "No vas a meter la mano a ciegas. Quién sabe qué hay ahí."};

}  // namespace Kitchen1Replies
