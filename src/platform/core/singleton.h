// The static `instance` of a manager: a Ref, so it empties when its object
// dies, with the claim rule written where the field is declared.
//
//   static inline Singleton<Foo> instance;                         // first one wins
//   static inline Singleton<Foo, ClaimRule::LastWins> _instance;   // last one wins
//   void Foo::Awake() { instance.Claim(this); }
#pragma once

#include "platform/core/object.h"

namespace ng {

enum class ClaimRule {
  IfEmpty,   // a second copy leaves the instance to the first while it lives
  LastWins,  // every new copy takes it over
};

template <class T, ClaimRule rule = ClaimRule::IfEmpty>
class Singleton : public Ref<T> {
 public:
  using Ref<T>::operator=;  // tests may plant an instance

  // Called by each new object of the kind as it is created.
  void Claim(T* self) {
    if (rule == ClaimRule::LastWins || !*this) Ref<T>::operator=(self);
  }
  // Forgets the instance (a fresh run of the game or of a test).
  void Reset() { Ref<T>::operator=(nullptr); }
};

}  // namespace ng
