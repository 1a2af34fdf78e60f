// The three music loops: the calm menu piece in C major, the driving Normal
// battle piece in D major, and the faster Endless battle piece in E minor.
#pragma once

#include <span>
#include <string_view>

#include "scenes/sounds/music_score.h"

namespace ng::scenes::sounds {

// The music clip names (resource paths), as the sound library knows them.
std::span<const std::string_view> MusicNames();
// The score of the music `name`; no bars for a name that is no music.
Score MusicScore(std::string_view name);

}  // namespace ng::scenes::sounds
