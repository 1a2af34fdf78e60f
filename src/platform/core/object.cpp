#include "platform/core/object.h"

#include <algorithm>

namespace ng {
namespace {

using object_slots::Slot;

// Slot 0 is never handed out, so a zero generation always means "none".
struct SlotTable {
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> free;
  size_t live = 0;
};

// Never destroyed: objects of other statics may die after it would.
SlotTable& Table() {
  static SlotTable& t = *new SlotTable;
  return t;
}

RefRemapScope* gRemapScope = nullptr;

}  // namespace

Object::Object() {
  SlotTable& t = Table();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
    object_slots::gSlots = t.slots.data();
    object_slots::gCount = t.slots.size();
  }
  t.slots[slot_].ptr = this;
  generation_ = t.slots[slot_].generation;
  ++t.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  SlotTable& t = Table();
  Slot& s = t.slots[slot_];
  s.ptr = nullptr;
  if (++s.generation == 0) s.generation = 1;
  t.free.push_back(slot_);
  --t.live;
}

size_t LiveObjectCount() { return Table().live; }

RefBase::RefBase(const RefBase& o) : slot_(o.slot_), generation_(o.generation_) {
  if (gRemapScope && generation_) gRemapScope->Record(this);
}

RefBase::~RefBase() {
  if (gRemapScope && generation_) gRemapScope->Forget(this);
}

RefRemapScope::RefRemapScope() : previous_(gRemapScope) { gRemapScope = this; }

RefRemapScope::~RefRemapScope() { gRemapScope = previous_; }

RefRemapScope* RefRemapScope::current() { return gRemapScope; }

void RefRemapScope::Forget(RefBase* r) {
  // Temporaries die soon after they are made: search from the back.
  for (size_t i = recorded_.size(); i-- > 0;) {
    if (recorded_[i] == r) {
      recorded_[i] = recorded_.back();
      recorded_.pop_back();
      return;
    }
  }
}

void RefRemapScope::Map(const Object* from, const Object* to) { map_.emplace_back(from, to); }

void RefRemapScope::Apply() {
  std::sort(map_.begin(), map_.end());
  // Stop recording first: Set() does not copy, but be explicit about scope.
  gRemapScope = previous_;
  for (RefBase* r : recorded_) {
    const Object* target = r->object();
    if (!target) continue;
    auto it = std::lower_bound(map_.begin(), map_.end(), std::make_pair(target, static_cast<const Object*>(nullptr)));
    if (it != map_.end() && it->first == target) r->Set(it->second);
  }
  recorded_.clear();
  gRemapScope = this;
}

}  // namespace ng
