#include "platform/core/behaviour_registry.h"

#include "platform/core/app.h"
#include "platform/core/scene_object.h"

namespace ng {

void BehaviourRegistry::Add(Behaviour* b) {
  b->registered_ = true;
  for (int pass = 0; pass < Behaviour::kPassCount; ++pass) {
    b->passIndex_[pass] = static_cast<int>(passes_[pass].size());
    passes_[pass].push_back(b);
  }
}

void BehaviourRegistry::Remove(Behaviour* b) {
  if (!b->registered_) return;
  b->registered_ = false;
  for (int pass = 0; pass < Behaviour::kPassCount; ++pass) {
    int& index = b->passIndex_[pass];
    if (index < 0) continue;
    passes_[pass][static_cast<size_t>(index)] = nullptr;
    index = -1;
    dirty_[pass] = true;
  }
}

void BehaviourRegistry::QueueStart(Behaviour* b) { pendingStarts_.emplace_back(b); }

void BehaviourRegistry::Compact() {
  for (int pass = 0; pass < Behaviour::kPassCount; ++pass) {
    if (!dirty_[pass]) continue;
    dirty_[pass] = false;
    std::vector<Behaviour*>& list = passes_[pass];
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (Behaviour* b = list[i]) {
        b->passIndex_[pass] = static_cast<int>(out);
        list[out++] = b;
      }
    }
    list.resize(out);
  }
}

template <class F>
void BehaviourRegistry::Pass(int pass, F&& call) {
  if (passDepth_ == 0) Compact();
  ++passDepth_;
  std::vector<Behaviour*>& list = passes_[pass];
  const unsigned bit = 1u << pass;
  // Behaviours added during the pass wait for the next one (they need Start).
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = list[i];
    if (!b) continue;
    if (b->inheritedPasses_ & bit) {
      list[i] = nullptr;
      b->passIndex_[pass] = -1;
      dirty_[pass] = true;
      continue;
    }
    if (b->started_ && b->enabledCalled_) call(b);
  }
  if (--passDepth_ == 0) Compact();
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
  if (--passDepth_ == 0) Compact();
}

void BehaviourRegistry::RunFixedUpdate() { Pass(Behaviour::kFixedUpdatePass, [](Behaviour* b) { b->FixedUpdate(); }); }
void BehaviourRegistry::RunUpdate() { Pass(Behaviour::kUpdatePass, [](Behaviour* b) { b->Update(); }); }
void BehaviourRegistry::RunLateUpdate() { Pass(Behaviour::kLateUpdatePass, [](Behaviour* b) { b->LateUpdate(); }); }

void BehaviourRegistry::Clear() {
  for (std::vector<Behaviour*>& list : passes_) {
    for (Behaviour* b : list) {
      if (!b) continue;
      b->registered_ = false;
      for (int& index : b->passIndex_) index = -1;
    }
    list.clear();
  }
  pendingStarts_.clear();
  dirty_ = {};
}

void BehaviourRegistry::Awake(Behaviour* b) {
  b->awake_ = true;
  if (App* app = App::current()) app->behaviours().Add(b);
  b->Awake();
}

}  // namespace ng
