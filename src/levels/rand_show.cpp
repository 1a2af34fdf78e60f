/*
 * Collects the children once, then on each activation shows the one whose index matches a random
 * draw.
 */
#include "levels/rand_show.h"

#include "platform/core/random.h"

namespace ng {

namespace {

constexpr int kPieces = 6;

}  // namespace

// Children added later are not part of the draw.
void RandShow::Awake() { frag = gameObject()->ChildrenSnapshot(); }

void RandShow::OnEnable() {
  const int r = Random::Range(0, kPieces);
  for (size_t i = 0; i < frag.size(); ++i)
    if (frag[i]) frag[i]->SetActive(static_cast<int>(i) == r);
}

}  // namespace ng
