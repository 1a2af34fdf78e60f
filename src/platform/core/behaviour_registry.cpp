#include "platform/core/behaviour_registry.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"

namespace ng {

void BehaviourRegistry::Add(Behaviour* b) {
  b->registryIndex_ = static_cast<int>(list_.size());
  list_.push_back(b);
}

void BehaviourRegistry::Remove(Behaviour* b) {
  if (b->registryIndex_ < 0) return;
  list_[static_cast<size_t>(b->registryIndex_)] = nullptr;
  b->registryIndex_ = -1;
  dirty_ = true;
}

void BehaviourRegistry::QueueStart(Behaviour* b) { pendingStarts_.emplace_back(b); }

void BehaviourRegistry::Compact() {
  size_t out = 0;
  for (size_t i = 0; i < list_.size(); ++i) {
    if (Behaviour* b = list_[i]) {
      b->registryIndex_ = static_cast<int>(out);
      list_[out++] = b;
    }
  }
  list_.resize(out);
  dirty_ = false;
}

template <class F>
void BehaviourRegistry::Pass(F&& call) {
  if (passDepth_ == 0 && dirty_) Compact();
  ++passDepth_;
  // Behaviours added during the pass wait for the next one (they need Start).
  const size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = list_[i];
    if (b && b->started_ && b->enabledCalled_) call(b);
  }
  if (--passDepth_ == 0 && dirty_) Compact();
}

void BehaviourRegistry::RunStarts() {
  if (pendingStarts_.empty()) return;
  ++passDepth_;
  std::vector<Ref<Behaviour>> batch;
  batch.swap(pendingStarts_);
  for (const Ref<Behaviour>& r : batch) {
    Behaviour* b = r.get();
    if (!b || b->started_ || !b->enabledCalled_) continue;
    b->started_ = true;
    b->Start();
  }
  if (--passDepth_ == 0 && dirty_) Compact();
}

void BehaviourRegistry::RunFixedUpdate() { Pass([](Behaviour* b) { b->FixedUpdate(); }); }
void BehaviourRegistry::RunUpdate() { Pass([](Behaviour* b) { b->Update(); }); }
void BehaviourRegistry::RunLateUpdate() { Pass([](Behaviour* b) { b->LateUpdate(); }); }

void BehaviourRegistry::Clear() {
  for (Behaviour* b : list_)
    if (b) b->registryIndex_ = -1;
  list_.clear();
  pendingStarts_.clear();
  dirty_ = false;
}

void BehaviourRegistry::Awake(Behaviour* b) {
  b->awake_ = true;
  if (App* app = App::current()) app->behaviours().Add(b);
  b->Awake();
}

}  // namespace ng
