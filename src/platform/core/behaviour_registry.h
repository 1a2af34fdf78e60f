// Every awake behaviour in registration order: the frame loop calls Start,
// FixedUpdate, Update and LateUpdate through it. Entries of destroyed
// behaviours are cleared in place and compacted after a pass, so behaviours
// may create and destroy others from inside any callback.
#pragma once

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
  size_t size() const { return list_.size(); }
  void Clear();

  // Marks `b` awake, registers it and runs its Awake.
  static void Awake(Behaviour* b);

 private:
  template <class F> void Pass(F&& call);
  void Compact();

  std::vector<Behaviour*> list_;
  std::vector<Ref<Behaviour>> pendingStarts_;
  bool dirty_ = false;
  int passDepth_ = 0;
};

}  // namespace ng
