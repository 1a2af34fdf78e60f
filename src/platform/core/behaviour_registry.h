// Every awake behaviour in registration order: the frame loop calls Start,
// FixedUpdate, Update and LateUpdate through it. Each pass keeps its own list,
// from which behaviours that do not override that callback drop out after
// their first call, so the frame loop only walks the ones with work to do.
// Entries of destroyed behaviours are cleared in place and compacted after a
// pass, so behaviours may create and destroy others from inside any callback.
#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"

namespace ng {

class BehaviourRegistry {
 public:
  void Add(Behaviour* b);
  void Remove(Behaviour* b);
  void QueueStart(Behaviour* b);

  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void Clear();

  // Marks `b` awake, registers it and runs its Awake.
  static void Awake(Behaviour* b);

 private:
  template <class F> void Pass(int pass, F&& call);
  // Closes up the lists that hold cleared entries.
  void Compact();

  std::array<std::vector<Behaviour*>, Behaviour::kPassCount> passes_;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::array<bool, Behaviour::kPassCount> dirty_{};  // the pass's list holds cleared entries
  int passDepth_ = 0;
};

}  // namespace ng
