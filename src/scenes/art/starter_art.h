// The first art entries, enough to watch a battle: the first craft, a crash
// enemy, a dance enemy, the craft's short shot, the coin and the backdrop.
// Everything else draws the engine's plain fallback shape until its art is made.
#pragma once

namespace ng::scenes {

// Adds the entries to VectorArtRegistry (again on every call: tests clear it).
void RegisterStarterArt();

}  // namespace ng::scenes
