// The colours of the game's widgets: neon cyan on navy glass, gold for coins,
// shared by the UI and hangar art.
#pragma once

#include "platform/core/math.h"

namespace ng::scenes::art::ui_palette {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kCyan{0.35f, 0.85f, 1, 1};
constexpr Color kGold{1, 0.82f, 0.3f, 1};
constexpr Color kRed{1, 0.3f, 0.3f, 1};
constexpr Color kViolet{0.75f, 0.45f, 1, 1};
constexpr Color kNavy{0.03f, 0.06f, 0.14f, 0.92f};

}  // namespace ng::scenes::art::ui_palette
