// The 2D physics world of one App, on Box2D's dynamic AABB tree.
//
// Every collider in the world is a proxy in a b2DynamicTree (one per layer) under a fat box:
// its shape's box stretched some steps ahead along its last move, so most
// moves leave the tree alone. A collider that outgrows its fat box, joins,
// leaves or changes rigid body is queued. Pairs that may count (a rigid body
// on at least one side, not both under the same one) are kept as candidates
// while their fat boxes overlap. Each step:
// Pairs of layers can be set apart (SetLayersMeet): such pairs never become
// candidates, so a crowd on one side costs nothing among itself. Each step:
//   1. rigid bodies move their objects by their velocity;
//   2. every collider's transform, shape and rigid body are brought up to
//      date;
//   3. queued colliders ask the tree for their new candidates;
//   4. every candidate gets an exact test (Box2D's overlap test, done
//      directly for two circles) if it has a trigger among the two, after
//      dropping it if a queued side no longer makes it one; the touching
//      ones are compared with the last step's pairs: new ones enter, kept
//      ones stay, missing ones exit;
//   5. the callbacks run after the step, each one re-checking both colliders
//      and the receiving behaviour, so callbacks may destroy, deactivate or
//      move anything.
// Pairs are dispatched in the order of their colliders' joining serials,
// exits first, then enters and stays. A collider that leaves (disabled,
// deactivated) ends its pairs at the next step, and joins as new when it
// comes back, so a pooled object reused in the same frame enters again; one
// that is destroyed ends its pairs at once, while it can still be passed to
// the other side.
//
// The world is made on first use and owned by a fixed-step hook of its App,
// so it goes when the App goes.
#pragma once

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/collider_2d.h"

namespace ng {

class App;
class Rigidbody2D;
class SceneObject;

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

  static constexpr int kLayers = 32;
  // Whether colliders on layers `a` and `b` (0 to 31) can touch; all meet
  // at first. A change applies from the next step, ending or starting the
  // pairs it concerns as if the colliders had moved.
  void SetLayersMeet(int a, int b, bool meet);
  bool LayersMeet(int a, int b) const;

  size_t colliderCount() const { return colliderCount_; }
  // Pairs touching after the last step.
  size_t contactCount() const { return pairs_.size(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // The behaviours of an object, kept while its component list stays the
  // same (checked by slot and generation, so a replaced component never
  // passes).
  struct Receivers {
    struct Id {
      uint32_t slot = 0, generation = 0;
      bool operator==(const Id&) const = default;
    };
    std::vector<Id> components;
    std::vector<Id> behaviours;
    bool built = false;
  };
  // What the candidate bookkeeping reads of one collider, kept apart for
  // locality.
  struct Hot {
    uint64_t serial = 0;  // the collider's joining serial; 0: a free slot
    Rigidbody2D* rigidbody = nullptr;
    b2AABB fat;  // its box in the tree
    int layer = 0;
  };
  // What every candidate test reads of one collider, smaller still.
  struct Footprint {
    b2Vec2 centre;  // circles: the centre in the world
    float radius = 0;
    bool circle = true;
    bool trigger = false;
    bool queued = false;  // in queued_: placed anew, changed body or left since the last test
  };
  // The rest of one collider, as of its last placing.
  struct ColliderEntry {
    static constexpr size_t kLineage = 4;
    Collider2D* collider = nullptr;  // nullptr: a free slot
    int32_t proxy = b2_nullNode;
    int proxyLayer = 0;  // the tree the proxy is in
    ColliderShape shape;
    Vector2 position;
    Quaternion rotation;
    float angle = 0;
    b2Transform xf;
    // The object and its parents when the rigid body was looked for (none
    // kept for deeper objects), and Rigidbody2D::changes_ then.
    const SceneObject* lineage[kLineage] = {};
    size_t lineageSize = 0;
    uint64_t bodyChanges = 0;
    std::unique_ptr<b2PolygonShape> box;  // boxes only, in the body's frame
    Receivers receivers;
  };
  // A pair is keyed by both colliders' joining serials, smaller first.
  struct PairKey {
    uint64_t a = 0, b = 0;
    auto operator<=>(const PairKey&) const = default;
  };
  // What decided a collider's candidates at the last test. Between tests
  // the candidates are exactly the pairs of colliders in the world whose
  // tested fat boxes overlap and whose tested bodies differ.
  struct Tested {
    uint64_t serial = 0;
    Rigidbody2D* rigidbody = nullptr;
    b2AABB fat;
    int layer = 0;
  };
  // Bit b of entry a: layers a and b meet.
  using LayerMatrix = std::array<uint32_t, kLayers>;
  static bool Meet(const LayerMatrix& m, int a, int b) { return (m[static_cast<size_t>(a)] >> b) & 1u; }
  // Two colliders whose fat boxes overlap, `a` the smaller serial.
  struct Candidate {
    PairKey key;
    uint32_t a = 0, b = 0;  // slots
    bool touching = false;  // as of the last test; then a pair in pairs_
  };
  struct Pair {
    PairKey key;
    Ref<Collider2D> a, b;
    uint32_t slots[2] = {0, 0};
    uint32_t candidate = 0;            // where its candidate sits in candidates_
    bool entered[2] = {false, false};  // side a, side b has heard its enter
  };
  enum class Event { Enter, Stay, Exit };
  // An ended pair, already out of pairs_.
  struct ExitCall {
    Ref<Collider2D> a, b;
    bool sides[2] = {true, true};  // the sides that heard an enter
  };

  PhysicsWorld();
  void Add(Collider2D& c);
  void Remove(Collider2D& c, bool destroyed);
  void Add(Rigidbody2D& r);
  void Remove(Rigidbody2D& r);

  void MoveBodies(float dt);
  // Puts every proxy at its collider's current transform and shape.
  void SyncTransforms();
  void Place(uint32_t slot);
  // attachedRigidbody(), looked up again only when it may have changed
  // since it was `last`.
  static Rigidbody2D* BodyOf(ColliderEntry& e, Rigidbody2D* last, bool first);
  // Puts the proxy of `slot` in the tree under a fat box around `box`.
  void Insert(uint32_t slot, const b2AABB& box, b2Vec2 displacement);
  void Queue(uint32_t slot);
  // Candidates for every queued proxy with its neighbours in the tree.
  void FindCandidates();
  void AddCandidate(uint32_t slotA, uint32_t slotB);
  // Tests every candidate; lists the ones that began touching, by key.
  // Empties the queue.
  void TestCandidates(std::vector<uint32_t>& began);
  // Both colliders still in, with different bodies and overlapping fat boxes.
  bool StillCandidate(const Candidate& c) const;
  void DropCandidate(uint32_t i);
  // The exact test of two colliders, at least one of them a box.
  bool WithBoxTouch(uint32_t a, uint32_t b) const;
  // The pair of `key`, looked for at `hint` first.
  Pair* FindPair(const PairKey& key, size_t hint);
  // The pair of `key` while both its colliders are alive (given in `a`, `b`)
  // and still in as they were when it was tested.
  Pair* LivePair(const PairKey& key, size_t hint, Collider2D*& a, Collider2D*& b);
  // Behaviours of `c`'s object, from the cache while `c` is in the world;
  // valid until the next call.
  const std::vector<Receivers::Id>& ReceiversOf(Collider2D& c);
  void DispatchExits(const std::vector<ExitCall>& calls);
  // Enters and stays of the pairs with these keys, the i-th found at
  // pairs_[i] unless callbacks have ended pairs since.
  void DispatchContacts(const std::vector<PairKey>& keys);
  // Calls every active, enabled behaviour on `self`'s object while `live()`
  // holds; it does on entry.
  template <class Live>
  void Notify(Collider2D& self, Collider2D& other, Event event, const Live& live);

  // One tree per layer in use, so a query only walks the layers that meet.
  b2DynamicTree& TreeOf(int layer);
  std::array<std::unique_ptr<b2DynamicTree>, kLayers> trees_;
  std::vector<ColliderEntry> colliders_;  // by slot
  std::vector<Hot> hot_;                  // by slot
  std::vector<Footprint> footprints_;     // by slot
  std::vector<Tested> tested_;            // by slot
  std::vector<uint32_t> queued_;          // slots
  std::vector<uint32_t> freeSlots_;
  size_t colliderCount_ = 0;
  std::vector<Candidate> candidates_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Pair> pairs_;  // sorted by key
  Receivers outside_;        // for colliders out of the world
  uint64_t nextSerial_ = 1;
  LayerMatrix layers_;        // as set
  LayerMatrix testedLayers_;  // as of the last test
};

}  // namespace ng
