// The 2D physics world of one App, on Box2D.
//
// Every collider in the world is a Box2D body with one sensor fixture:
// dynamic (gravity 0, sleeping off) when it has a rigid body, else static,
// so Box2D pairs only what may count. Box2D only finds overlaps. Each step:
//   1. rigid bodies move their objects by their velocity (we integrate, so
//      fast bodies are not clamped to Box2D's per-step travel limit);
//   2. every body is set to its collider's transform and shape;
//   3. Box2D steps, which refreshes the touching state of each contact;
//   4. the touching pairs that count (a trigger and a rigid body among the
//      two, not both on the same body) are compared with the last step's:
//      new ones enter, kept ones stay, missing ones exit;
//   5. the callbacks run after the step, each one re-checking both colliders
//      and the receiving behaviour, so callbacks may destroy, deactivate or
//      move anything.
// Exits go first, then enters and stays. A collider that leaves (disabled,
// deactivated) ends its pairs at the next step, and joins as new when it
// comes back, so a pooled object reused in the same frame enters again; one
// that is destroyed ends its pairs at once, while it can still be passed to
// the other side.
//
// The world is made on first use and owned by a fixed-step hook of its App,
// so it goes when the App goes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/collider_2d.h"

class b2World;
class b2Body;
class b2Fixture;

namespace ng {

class App;
class Rigidbody2D;

class PhysicsWorld {
 public:
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // The world of `app`, made and hooked into its fixed step on first use.
  static PhysicsWorld& Of(App& app);
  // The world of `app`, or nullptr when it has none yet.
  static PhysicsWorld* Find(const App* app);

  // One physics step of `dt` seconds, callbacks included.
  void Step(float dt);
  // Colliders overlapping the circle (edge contact counts), stable order.
  std::vector<Collider2D*> OverlapCircle(Vector2 centre, float radius);

  size_t colliderCount() const { return colliders_.size(); }
  // Pairs touching after the last step.
  size_t contactCount() const { return pairs_.size(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // The behaviours of an object, kept while its component list stays the
  // same (checked by reference, so a replaced component never passes).
  struct Receivers {
    std::vector<RefBase> components;
    std::shared_ptr<const std::vector<Ref<Behaviour>>> behaviours;
  };
  struct ColliderEntry {
    Collider2D* collider = nullptr;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    ColliderShape shape;
    Vector2 position;
    float angle = 0;
    Rigidbody2D* rigidbody = nullptr;  // attached body as of the last placing
    Receivers receivers;
  };
  // A pair is keyed by both colliders' joining serials, smaller first.
  struct PairKey {
    uint64_t a = 0, b = 0;
    auto operator<=>(const PairKey&) const = default;
  };
  struct Pair {
    PairKey key;
    Ref<Collider2D> a, b;
    bool entered[2] = {false, false};  // side a, side b has heard its enter
  };
  enum class Event { Enter, Stay, Exit };
  struct PendingCall {
    bool exit;
    Ref<Collider2D> a, b;
    PairKey key;
    size_t index = 0;              // contacts: where the pair sat in pairs_
    bool sides[2] = {true, true};  // exits: the sides that heard an enter
  };

  PhysicsWorld();
  void Add(Collider2D& c);
  void Remove(Collider2D& c, bool destroyed);
  void Add(Rigidbody2D& r);
  void Remove(Rigidbody2D& r);

  void MoveBodies(float dt);
  // Puts every body at its collider's current transform and shape.
  void SyncTransforms();
  void Place(ColliderEntry& e);
  void CollectPairs(std::vector<Pair>& out);
  Pair* FindPair(const PendingCall& call);
  // Behaviours of `c`'s object, from the cache while `c` is in the world.
  std::shared_ptr<const std::vector<Ref<Behaviour>>> ReceiversOf(Collider2D& c);
  // Both colliders alive and, for enters and stays, still in as they were.
  static bool Live(const PendingCall& call);
  void Dispatch(const std::vector<PendingCall>& calls);
  // Calls every active, enabled behaviour on one side's object.
  void Notify(const PendingCall& call, int side, Event event);

  std::unique_ptr<b2World> world_;
  std::vector<ColliderEntry> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Pair> pairs_;  // sorted by key
  uint64_t nextSerial_ = 1;
};

}  // namespace ng
