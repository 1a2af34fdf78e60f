// The game's vector art: every sprite and mesh the scenes name.
#pragma once

namespace ng::scenes {

// Registers every art entry of the game (replacing entries of the same name).
void RegisterGameArt();

}  // namespace ng::scenes
