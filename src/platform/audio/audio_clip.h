// A sound as the game holds it: a name the backend synthesises or loads, and
// its length. Shared by every player that uses it.
#pragma once

#include <memory>
#include <string>

namespace ng {

struct AudioClip {
  std::string name;
  // Seconds.
  float length = 0;

  static std::shared_ptr<AudioClip> Make(std::string name, float length) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length});
  }
};

}  // namespace ng
