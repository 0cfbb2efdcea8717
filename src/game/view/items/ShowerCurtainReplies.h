#pragma once
// The literal lines of the shower curtain seen from above ("toilet_up").
#include "view/Reply.h"

namespace ShowerCurtainReplies {
inline constexpr Reply RINGS_LOOK{"The brass rings that hold the curtain up.",
                                  "Las argollas de bronce que sostienen la cortina."};
inline constexpr Reply RINGS_TAKE{"You pick up the brass rings.", "Agarrás las argollas de bronce."};
}  // namespace ShowerCurtainReplies
