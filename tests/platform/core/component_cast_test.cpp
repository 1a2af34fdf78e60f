#include "platform/core/component_cast.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class Base : public Behaviour {
 public:
  NG_CLONEABLE(Base)
};
class Derived : public Base {
 public:
  NG_CLONEABLE(Derived)
};
// A second base ahead of Component's: the Listener part lies at an offset.
struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
class Heard : public Listener, public Behaviour {
 public:
  NG_CLONEABLE(Heard)
};

using ComponentCastTest = EngineTest;

// The remembered answers must stay those of dynamic_cast however the types
// take turns through one cache (a miss, then hits, for bases, cross casts and offsets).
TEST_F(ComponentCastTest, AgreesWithDynamicCastForEveryType) {
  SceneObject* o = Make("Caster");
  std::vector<Component*> parts = {o->AddComponent<Base>(), o->AddComponent<Derived>(), o->AddComponent<Heard>(),
                                   o->transform()};
  for (int round = 0; round < 3; ++round)
    for (Component* c : parts) {
      SCOPED_TRACE(round);
      EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c));
      EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c));
      EXPECT_EQ(ComponentCast<Listener>(c), dynamic_cast<Listener*>(c));
      EXPECT_EQ(ComponentCast<const Heard>(c), dynamic_cast<const Heard*>(c));
    }
  EXPECT_NE(static_cast<void*>(ComponentCast<Listener>(parts[2])), static_cast<void*>(parts[2]));
  EXPECT_EQ(ComponentCast<Base>(nullptr), nullptr);
  // GetComponent keeps the first match in order, derived types included.
  EXPECT_EQ(o->GetComponent<Base>(), parts[0]);
  EXPECT_EQ(o->GetComponents<Base>().size(), 2u);
}

}  // namespace
}  // namespace ng::test
