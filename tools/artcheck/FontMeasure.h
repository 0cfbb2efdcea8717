#pragma once
// Texts measured with the game's own font, the way the window draws them.
#include <memory>

#include "Readability.h"

namespace artcheck {

// The measure, or an empty function when no font opens.
MeasureText gameFontMeasure();

}  // namespace artcheck
