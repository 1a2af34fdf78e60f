// Base of everything that lives in a scene (objects and components) and the
// generational references that read as none once their target is destroyed.
//
// Every Object owns one slot in a global table: {pointer, generation}. A Ref
// stores (slot, generation); it is alive while the slot still holds that
// generation. Destroying an Object bumps the slot's generation, so every Ref to
// it dies at once without the Object knowing who points at it.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace ng {

class Object {
 public:
  Object();
  // A copy is a new object: it gets its own slot, never the source's.
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

 private:
  uint32_t slot_;
  uint32_t generation_;
};

namespace object_slots {
struct Slot {
  Object* ptr = nullptr;
  uint32_t generation = 1;
};
// The table's storage as object.cpp last laid it out: read inline, since
// every Ref is looked up through it (thousands of times a frame).
inline constinit const Slot* gSlots = nullptr;
inline constinit size_t gCount = 0;
}  // namespace object_slots

// Looks a slot up; nullptr when the object is gone.
inline Object* LookupObject(uint32_t slot, uint32_t generation) {
  if (slot >= object_slots::gCount) return nullptr;
  const object_slots::Slot& s = object_slots::gSlots[slot];
  return s.generation == generation ? s.ptr : nullptr;
}
// Number of live objects (for tests of leaks and benchmarks).
size_t LiveObjectCount();

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* o) { Set(o); }
  RefBase(const RefBase& o);
  RefBase& operator=(const RefBase& o) = default;
  ~RefBase();

  Object* object() const { return generation_ ? LookupObject(slot_, generation_) : nullptr; }
  void Set(const Object* o) {
    slot_ = o ? o->slot() : 0;
    generation_ = o ? o->generation() : 0;
  }
  bool SameTarget(const RefBase& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0 = none
};

// A weak, checked reference to an Object of type T.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
  Ref(T* p) : RefBase(p) {}  // NOLINT: implicit like a pointer
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& o) : RefBase(o.get()) {}  // NOLINT

  // The target, or nullptr once it has been destroyed.
  T* get() const { return static_cast<T*>(object()); }
  explicit operator bool() const { return object() != nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "dereferencing a dead Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

// While one lives, every RefBase copy-constructed is recorded, so that a
// hierarchy copy can point references into the copied objects afterwards.
class RefRemapScope {
 public:
  RefRemapScope();
  ~RefRemapScope();
  RefRemapScope(const RefRemapScope&) = delete;
  RefRemapScope& operator=(const RefRemapScope&) = delete;

  // Maps `from` to `to` for the remap pass.
  void Map(const Object* from, const Object* to);
  // Points every recorded reference whose target was mapped at the mapped object.
  void Apply();

  static RefRemapScope* current();
  void Record(RefBase* r) { recorded_.push_back(r); }
  void Forget(RefBase* r);

 private:
  std::vector<RefBase*> recorded_;
  std::vector<std::pair<const Object*, const Object*>> map_;  // sorted in Apply
  RefRemapScope* previous_;
};

}  // namespace ng
