// Whether a battle is under way, as the spawners, weapons and pickups ask it.
#pragma once

namespace ng {

// A gate is being fought: the battle's game controller exists and has its
// gameIsActive set.
bool GateIsActive();
// A gate is being fought and the craft is still on the field: the light
// weapons search for targets only then.
bool BattleGoesOn();

}  // namespace ng
