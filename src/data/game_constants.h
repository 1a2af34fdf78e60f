// Limits that the game's code is built around and the documents must respect.
#pragma once

namespace ng {

// The result flow and the endless draws run to gate 20 whatever the game data says.
inline constexpr int kLevelGates = 20;
// The level controller's dance-wave slots in the battle scene; a gate with
// more dance waves would run past them.
inline constexpr int kDanceWaveSlots = 9;

// Build indexes of the two scenes.
inline constexpr int kStartSceneIndex = 0;
inline constexpr int kBattleSceneIndex = 1;

inline constexpr int kWeaponKinds = 10;
// Upgrades stop at level 5, so a higher weapon level limit is never reached.
inline constexpr int kMaxWeaponLevel = 5;
// Skins One, Two and Three; Del is no skin.
inline constexpr int kCraftSkins = 3;
inline constexpr int kMaxCraftLevel = 5;
// The level controller's path templates and dance enemy templates.
inline constexpr int kPathShapes = 9;
inline constexpr int kDanceKinds = 6;

}  // namespace ng
