// The 2D trigger physics of one App: a hashed grid of fat boxes for the broad
// phase, Box2D's shapes and overlap tests, and a pair table of its own.
//
// Every collider in the world has a fat box: its shape's box stretched
// kLookAhead steps along its last move (not after a jump) plus a small
// margin, so most moves keep it. In a crowded world the fat boxes are also
// filed in the grid, where candidates are found; otherwise each queued
// collider tests all fat boxes. A circle query places the colliders on the
// layers it asks for and tests their fat boxes. A collider is queued when it
// joins, leaves, outgrows its fat box (and gets a new one), changes rigid
// body or layer, or when SetLayersMeet changes the layer matrix (then all are).
//
// Candidates are the pairs whose fat boxes overlap, whose rigid bodies differ
// (so one side has one, and the two are not parts of the same body) and whose
// layers meet; they sit in a flat list, each with whether it touched at the
// last test. Each step:
//   1. rigid bodies move their objects by their velocity (and gravity, spin);
//   2. every collider's transform, shape, rigid body and layer are brought up
//      to date, with new fat boxes for the ones that left theirs;
//   3. each queued collider looks for new candidates among the fat boxes, in
//      the grid while it is kept (pairs it already had at the last test are
//      not added again);
//   4. every candidate with a queued side that no longer qualifies is dropped;
//      the rest get an exact test if a trigger is among the two (circles
//      directly, else Box2D's overlap test);
//   5. the pair table, sorted by the colliders' joining serials, keeps the
//      pairs still touching, ends the others and merges in the new ones;
//   6. callbacks run: exits first, then enters and stays in key order, each
//      re-checking both colliders and the receiving behaviour, so callbacks
//      may destroy, deactivate or move anything.
// A collider that leaves (disabled, deactivated) ends its pairs at the next
// step, and joins as new (a new serial) when it comes back, so a pooled object
// reused in the same frame enters again; one that is destroyed ends its pairs
// at once, while it can still be passed to the other side.
//
// The App owns its world and steps it in each fixed step.
#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/fat_box_grid.h"

namespace ng {

class Rigidbody2D;
class SceneObject;

class PhysicsWorld {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // The world of the current App; nullptr outside one.
  static PhysicsWorld* Current();

  // One physics step of `dt` seconds, callbacks included.
  void Step(float dt);
  // Colliders overlapping the circle (edge contact counts), stable order;
  // only those on the layers of `layerMask` (bit n: layer n).
  static constexpr uint32_t kAllLayers = ~0u;
  std::vector<Collider2D*> OverlapCircle(Vector2 centre, float radius, uint32_t layerMask = kAllLayers);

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
    bool placed = false;  // placed at least once since it joined, so filed in the grid
    ColliderShape shape;
    Vector2 position;
    Quaternion rotation;
    Vector3 scale;
    float angle = 0;
    uint64_t placedAt = 0;  // Transform::clock() when last placed
    b2Transform xf;
    // The object and its parents when the rigid body was looked for (none
    // kept for deeper objects); bodyKnown until a body comes or goes on one
    // of them.
    const SceneObject* lineage[kLineage] = {};
    size_t lineageSize = 0;
    bool bodyKnown = false;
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

  void Add(Collider2D& c);
  void Remove(Collider2D& c, bool destroyed);
  void Add(Rigidbody2D& r);
  void Remove(Rigidbody2D& r);
  // A body came, went, or turned active or inactive on `o`: the colliders
  // of its subtree look for their attached body again.
  void BodyChangedAt(const SceneObject& o);

  void MoveBodies(float dt);
  // What a placing is for. A step brings everything up to date. A query only
  // needs where the shapes are: it keeps the placement of colliders whose
  // chain has not moved, and leaves rigid bodies, layers and trigger flags,
  // which only candidates and pairs read, to the next step.
  enum class Sync { Step, Query };
  // Brings every collider up to date for a step.
  void SyncTransforms();
  void Place(uint32_t slot, Sync sync);
  // True when no transform from `t` up has changed since `reading` of Transform::clock().
  static bool ChainUnchangedSince(const Transform* t, uint64_t reading);
  // attachedRigidbody(), looked up again only when it may have changed
  // since it was `last`.
  Rigidbody2D* BodyOf(ColliderEntry& e, Rigidbody2D* last, bool first);
  // Gives `slot` a fat box around `box` (in the grid too while it is kept).
  void Insert(uint32_t slot, const b2AABB& box, b2Vec2 displacement);
  void Queue(uint32_t slot);
  // Candidates for every queued collider with its neighbours.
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

  // The fat boxes of all layers together, kept only while the world is
  // crowded: among a few dozen colliders a walk over all fat boxes, which sit
  // side by side, is cheaper than keeping and visiting the grid's cells.
  static constexpr size_t kGridFrom = 128;  // more colliders: the grid is built
  static constexpr size_t kGridUntil = 64;   // fewer: it is dropped
  void UseGridWhileCrowded();
  std::unique_ptr<FatBoxGrid> grid_;
  std::vector<ColliderEntry> colliders_;  // by slot
  std::vector<Hot> hot_;                  // by slot
  // By slot, side by side for the scans: the fat boxes, empty for free slots.
  std::vector<b2AABB> fats_;
  std::vector<Footprint> footprints_;     // by slot
  std::vector<Tested> tested_;            // by slot
  std::vector<uint32_t> queued_;          // slots
  std::vector<uint32_t> overlapping_;     // scratch of FindCandidates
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
