/*
 * Holds the lines for the screws, panel, gears and pipe behind the washing machine, English first
 * and Spanish second. BehindWashingMachineItems.cpp picks among them by the item's status and by
 * what is used on it, so each text has to fit the status it is said in.
 */
#pragma once
// The literal lines of the washing machine's side panel ("washer_pannel").
#include "view/Reply.h"

namespace BehindWashingMachineReplies {

inline constexpr Reply SCREWS_LOOK{"Two screws hold the panel shut.", "Dos tornillos mantienen cerrado el panel."};
inline constexpr Reply SCREWS_USE{"They're far too tight to undo by hand.",
                                  "Están demasiado ajustados para sacarlos a mano."};
inline constexpr Reply SCREWS_TALK{"Screws taste of rust. You'll pass.", "Los tornillos tienen gusto a óxido. Paso."};
// Explains why a knife works here, which SCREWS_USE only hints at by ruling out bare hands.
inline constexpr Reply SCREWS_KNIFE{"The knife makes a fine screwdriver. The screws come loose.",
                                    "El cuchillo sirve de destornillador. Los tornillos se aflojan."};

inline constexpr Reply PANEL_LOOK{"A panel on the side of the machine.", "Un panel al costado del lavarropas."};
inline constexpr Reply PANEL_SCREWED{"The panel is screwed shut.", "El panel está atornillado."};
inline constexpr Reply PANEL_OPEN{"You open the panel.", "Abrís el panel."};

inline constexpr Reply GEARS_LOOK_BROKEN{"Two gears. Whatever joined them is missing.",
                                         "Dos engranajes. Falta lo que los unía."};
// Said when the strap goes in and again on every later look at the mended gears, so it must read
// well both times.
inline constexpr Reply GEARS_FIXED{"The strap fits. The gears are fixed.",
                                   "La correa encaja. Los engranajes quedaron arreglados."};
inline constexpr Reply GEARS_WRONG{"That won't fix the gears.", "Eso no arregla los engranajes."};
// Answers whatever item is used on mended gears, while GEARS_WRONG is for a wrong item on broken
// ones.
inline constexpr Reply GEARS_ALREADY_FIXED{"The gears are already fixed.", "Los engranajes ya están arreglados."};

inline constexpr Reply PIPE_LOOK_BROKEN{"The pipe has a hole in it. It leaks badly.",
                                        "El caño tiene un agujero. Pierde muchísimo."};
// Says that it still leaks, so the player knows the gum alone is not enough and a second step is
// left.
inline constexpr Reply PIPE_LOOK_GUM{"The gum is in the hole, but it still leaks.",
                                     "El chicle tapa el agujero, pero todavía pierde."};
inline constexpr Reply PIPE_LOOK_FIXED{"The hardened gum seals the pipe.", "El chicle endurecido sella el caño."};
inline constexpr Reply PIPE_GUM{"You push the gum into the hole.", "Metés el chicle en el agujero."};
inline constexpr Reply PIPE_HARDENED{"The extinguisher's icy blast hardens the gum.",
                                     "El chorro helado del matafuegos endurece el chicle."};

}  // namespace BehindWashingMachineReplies
