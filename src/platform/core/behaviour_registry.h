// Every awake behaviour in registration order: the frame loop calls Start,
// FixedUpdate, Update and LateUpdate through it. Each pass keeps its own list
// of the behaviours that are active and enabled, in registration order, so
// the frame loop walks neither idle copies nor behaviours without the hook
// (those drop out of a pass after their first call). Entries of disabled or
// destroyed behaviours are cleared in place and compacted after a pass, so
// behaviours may create, enable, disable and destroy others from inside any
// callback; one enabled during a pass is called in it if its place comes
// after the one running.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace ng {

class BehaviourRegistry {
 public:
  void Add(Behaviour* b);
  void Remove(Behaviour* b);
  void QueueStart(Behaviour* b);
  // OnEnable ran: into the lists of the passes it has a hook for.
  void Enabled(Behaviour* b);
  // OnDisable ran: out of the lists.
  void Disabled(Behaviour* b);

  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void Clear();

  // Marks `b` awake, registers it and runs its Awake.
  static void Awake(Behaviour* b);

 private:
  struct Entry {
    uint64_t order;  // the behaviour's registration order
    Behaviour* b;    // null once cleared
  };
  template <class F> void Pass(int pass, F&& call);
  // The first entry of `list` not before registration order `order`.
  static std::vector<Entry>::iterator PlaceOf(std::vector<Entry>& list, uint64_t order);
  // Clears b's entry from `pass`'s list, if it has one.
  void Clear(int pass, Behaviour* b);
  // Closes up the lists that hold cleared entries.
  void Compact();

  std::vector<Behaviour*> all_;  // every registered behaviour, in no order
  std::array<std::vector<Entry>, Behaviour::kPassCount> passes_;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::array<bool, Behaviour::kPassCount> dirty_{};  // the pass's list holds cleared entries
  // Index of the entry being called in each pass while it runs, else -1.
  std::array<std::ptrdiff_t, Behaviour::kPassCount> running_{-1, -1, -1};
  uint64_t nextOrder_ = 0;
  int passDepth_ = 0;
};

}  // namespace ng
