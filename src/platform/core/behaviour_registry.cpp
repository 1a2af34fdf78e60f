/*
 * Calls FixedUpdate, Update and LateUpdate on behaviours in the order they were registered. Each
 * pass has its own list sorted by order_, the rising number Add hands out, so a behaviour that is
 * disabled and enabled again returns to its old place. Disabling only blanks an entry; Compact
 * erases blanks once passDepth_ is back to zero, so indices hold while a pass walks its list. A
 * behaviour must go through RunStarts before a pass will call it.
 */
#include "platform/core/behaviour_registry.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"

namespace ng {

// Needs the list sorted by order; blanked entries keep their number for this. With orders 2, 5, 9,
// asking for 5 gives index 1, and asking for 6 gives index 2, where it would be inserted.
std::vector<BehaviourRegistry::Entry>::iterator BehaviourRegistry::PlaceOf(std::vector<Entry>& list, uint64_t order) {
  return std::lower_bound(list.begin(), list.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
}

void BehaviourRegistry::Add(Behaviour* b) {
  b->registry_ = this;
  b->order_ = nextOrder_++;
  b->registryIndex_ = all_.size();
  all_.push_back(b);
  if (b->enabledCalled_) Enabled(b);
}

// Fills the gap with the last element, so removal needs no search: taking index 1 out of four
// moves index 3 there. The order of all_ doesn't matter, since passes go by order_. Disabled has
// to come before registry_ is cleared, or it would return early and leave entries pointing at b.
void BehaviourRegistry::Remove(Behaviour* b) {
  if (b->registry_ != this) return;
  Disabled(b);
  b->registry_ = nullptr;
  Behaviour* last = all_.back();
  all_[b->registryIndex_] = last;
  last->registryIndex_ = b->registryIndex_;
  all_.pop_back();
}

void BehaviourRegistry::Enabled(Behaviour* b) {
  if (b->registry_ != this) return;
  for (int pass = 0; pass < Behaviour::kPassCount; ++pass) {
    if (b->inheritedPasses_ & (1u << pass)) continue;  // the hook is the base one
    std::vector<Entry>& list = passes_[static_cast<size_t>(pass)];
    const auto at = PlaceOf(list, b->order_);
    if (at != list.end() && at->order == b->order_) {
      at->b = b;  // its cleared entry is still there
      continue;
    }
    const std::ptrdiff_t index = at - list.begin();
    list.insert(at, Entry{b->order_, b});
    // An entry put in before the one running moves that one up a place.
    std::ptrdiff_t& running = running_[static_cast<size_t>(pass)];
    // With entry 3 running, an insert at 1 moves it to 4. Without this step the loop would go on
    // from the old index and call the same behaviour twice.
    if (running >= 0 && index <= running) ++running;
  }
}

void BehaviourRegistry::Disabled(Behaviour* b) {
  if (b->registry_ != this) return;
  for (int pass = 0; pass < Behaviour::kPassCount; ++pass) Clear(pass, b);
}

void BehaviourRegistry::Clear(int pass, Behaviour* b) {
  std::vector<Entry>& list = passes_[static_cast<size_t>(pass)];
  const auto at = PlaceOf(list, b->order_);
  if (at == list.end() || at->order != b->order_ || at->b != b) return;
  at->b = nullptr;
  dirty_[static_cast<size_t>(pass)] = true;
}

void BehaviourRegistry::QueueStart(Behaviour* b) { pendingStarts_.emplace_back(b); }

void BehaviourRegistry::Compact() {
  for (size_t pass = 0; pass < passes_.size(); ++pass) {
    if (!dirty_[pass]) continue;
    dirty_[pass] = false;
    std::vector<Entry>& list = passes_[pass];
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.b; }), list.end());
  }
}

template <class F>
void BehaviourRegistry::Pass(int pass, F&& call) {
  if (passDepth_ == 0) Compact();
  ++passDepth_;
  const auto p = static_cast<size_t>(pass);
  std::vector<Entry>& list = passes_[p];
  const unsigned bit = 1u << pass;
  // Behaviours registered during the pass wait for the next one (they need Start).
  const uint64_t end = nextOrder_;
  std::ptrdiff_t& running = running_[p];
  const std::ptrdiff_t outer = running;
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(list.size()); ++i) {
    Entry& e = list[static_cast<size_t>(i)];
    // The list is sorted, so everything after this entry is newer too.
    if (e.order >= end) break;
    Behaviour* b = e.b;
    if (!b) continue;
    // Tested again here because the bit may be set after the entry was made. The entry is then
    // blanked, and Enabled won't add it back.
    if (b->inheritedPasses_ & bit) {
      e.b = nullptr;
      dirty_[p] = true;
      continue;
    }
    if (!b->started_ || !b->enabledCalled_) continue;
    // The call may put entries in before this one, which moves it up.
    running = i;
    // The call may insert into this list and move its storage, so e must not be used after it.
    call(b);
    i = running;
  }
  running = outer;
  if (--passDepth_ == 0) Compact();
}

void BehaviourRegistry::RunStarts() {
  if (pendingStarts_.empty()) return;
  ++passDepth_;
  std::vector<Ref<Behaviour>> batch;
  // Behaviours queued by a Start go into the emptied member and wait for the next RunStarts.
  batch.swap(pendingStarts_);
  for (const Ref<Behaviour>& r : batch) {
    Behaviour* b = r.get();
    if (!b || b->started_ || !b->enabledCalled_) continue;
    // Set before the call, so Start can't run a second time if it leads back here.
    b->started_ = true;
    b->Start();
  }
  if (--passDepth_ == 0) Compact();
}

void BehaviourRegistry::RunFixedUpdate() { Pass(Behaviour::kFixedUpdatePass, [](Behaviour* b) { b->FixedUpdate(); }); }
void BehaviourRegistry::RunUpdate() { Pass(Behaviour::kUpdatePass, [](Behaviour* b) { b->Update(); }); }
void BehaviourRegistry::RunLateUpdate() { Pass(Behaviour::kLateUpdatePass, [](Behaviour* b) { b->LateUpdate(); }); }

void BehaviourRegistry::Clear() {
  for (Behaviour* b : all_) b->registry_ = nullptr;
  all_.clear();
  for (std::vector<Entry>& list : passes_) list.clear();
  pendingStarts_.clear();
  dirty_ = {};
}

void BehaviourRegistry::Awake(Behaviour* b) {
  b->awake_ = true;
  // Registered before its Awake runs, so behaviours created inside that Awake get later numbers
  // and run after it. With no current App, Awake still runs but no pass will call the behaviour.
  if (App* app = App::current()) app->behaviours().Add(b);
  b->Awake();
}

}  // namespace ng
