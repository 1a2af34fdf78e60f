#include "platform/physics/physics_world.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/app.h"
#include "platform/core/component_cast.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody_2d.h"

namespace ng {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayers; }

// The fat box of a free slot, which overlaps nothing.
const b2AABB kNoBox{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};

// Whether two fat boxes overlap: b2TestOverlap's test without its four
// branches, which a scan over boxes in all directions would mispredict about
// every other time.
bool BoxesOverlap(const b2AABB& a, const b2AABB& b) {
  const b2Vec2 d1 = b.lowerBound - a.upperBound;
  const b2Vec2 d2 = a.lowerBound - b.upperBound;
  return !((d1.x > 0.0f) | (d1.y > 0.0f) | (d2.x > 0.0f) | (d2.y > 0.0f));
}

// Objects on a layer outside 0 to 31 count as on the default layer.
int LayerOf(const Collider2D& c) {
  const int layer = c.gameObject()->layer();
  return ValidLayer(layer) ? layer : 0;
}

// How many steps ahead a fat box reaches along the last move, the longest
// move taken as motion rather than a jump, and the margin on every side.
constexpr float kLookAhead = 16;
constexpr float kLongestMove = 2;
constexpr float kMargin = 0.02f;

// b2TestOverlap on two circles, computed as it does (so edges count within
// its tolerance) without the general distance algorithm.
bool CirclesTouch(b2Vec2 centreA, float radiusA, b2Vec2 centreB, float radiusB) {
  return b2Distance(centreA, centreB) - (radiusA + radiusB) < 10.0f * b2_epsilon;
}

// Box2D's overlap test of a box (no skin) and a circle, where the answer is
// plain: the circle's centre, seen from the box, is nearer or farther than its
// radius by a margin far beyond the test's own tolerance. nullopt elsewhere,
// for Box2D to decide as before.
std::optional<bool> PlainBoxCircle(const b2PolygonShape& box, const b2Transform& boxXf, b2Vec2 centre, float radius) {
  constexpr float kPlain = 1e-3f;
  // The box is SetAsBox's, unturned in its frame: half extents from a corner and the middle.
  const b2Vec2 middle = box.m_centroid;
  const b2Vec2 half = box.m_vertices[2] - middle;
  const b2Vec2 local = b2MulT(boxXf, centre) - middle;
  const b2Vec2 outside(std::max(std::fabs(local.x) - half.x, 0.0f), std::max(std::fabs(local.y) - half.y, 0.0f));
  const float gap = outside.Length();
  if (gap < radius - kPlain) return true;
  if (gap > radius + kPlain) return false;
  return std::nullopt;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  layers_.fill(~0u);
  testedLayers_ = layers_;
}

PhysicsWorld::~PhysicsWorld() {
  for (ColliderEntry& e : colliders_) {
    if (!e.collider) continue;
    e.collider->world_ = nullptr;
    e.collider->worldIndex_ = -1;
  }
  for (Rigidbody2D* r : bodies_) {
    r->world_ = nullptr;
    r->worldIndex_ = -1;
  }
}

PhysicsWorld* PhysicsWorld::Current() {
  App* app = App::current();
  return app ? &app->physics() : nullptr;
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("SetLayersMeet: layers must be 0 to 31, not " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  if (LayersMeet(a, b) == meet) return;
  const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
  layers_[ua] ^= 1u << b;
  if (a != b) layers_[ub] ^= 1u << a;
  // Every pair may have changed: all colliders are tested again at the next step.
  for (uint32_t slot = 0; slot < colliders_.size(); ++slot)
    if (colliders_[slot].collider) Queue(slot);
}

bool PhysicsWorld::LayersMeet(int a, int b) const { return ValidLayer(a) && ValidLayer(b) && Meet(layers_, a, b); }

// --- Membership --------------------------------------------------------------

void PhysicsWorld::Add(Collider2D& c) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(colliders_.size());
    colliders_.emplace_back();
    hot_.emplace_back();
    fats_.push_back(kNoBox);
    footprints_.emplace_back();
    tested_.emplace_back();
  }
  c.world_ = this;
  c.worldIndex_ = static_cast<int>(slot);
  c.serial_ = nextSerial_++;
  colliders_[slot].collider = &c;
  // The rest of its hot state comes with its first placing.
  hot_[slot].serial = c.serial_;
  hot_[slot].rigidbody = nullptr;
  ++colliderCount_;
}

void PhysicsWorld::Remove(Collider2D& c, bool destroyed) {
  if (c.world_ == this && c.worldIndex_ >= 0) {
    const uint32_t slot = static_cast<uint32_t>(c.worldIndex_);
    if (grid_ && colliders_[slot].placed) grid_->Remove(slot, fats_[slot]);
    fats_[slot] = kNoBox;
    // Its candidates go at the next test, which sees the slot's serial changed.
    colliders_[slot] = ColliderEntry();
    hot_[slot].serial = 0;
    Queue(slot);
    freeSlots_.push_back(slot);
    --colliderCount_;
    c.world_ = nullptr;
    c.worldIndex_ = -1;
    c.serial_ = 0;
  }
  if (!destroyed) return;  // its pairs end at the next step, while it still exists

  // It is about to be deleted: its contacts end now, while it can still be
  // passed to the other side. Taken out first, as the callbacks may destroy more.
  std::vector<ExitCall> exits;
  std::erase_if(pairs_, [&](const Pair& p) {
    if (p.a.get() != &c && p.b.get() != &c) return false;
    exits.push_back({p.a, p.b, {p.entered[0], p.entered[1]}});
    return true;
  });
  DispatchExits(exits);
}

void PhysicsWorld::Add(Rigidbody2D& r) {
  r.world_ = this;
  r.worldIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&r);
}

void PhysicsWorld::Remove(Rigidbody2D& r) {
  if (r.world_ != this || r.worldIndex_ < 0) return;
  const size_t i = static_cast<size_t>(r.worldIndex_);
  bodies_[i] = bodies_.back();
  bodies_[i]->worldIndex_ = static_cast<int>(i);
  bodies_.pop_back();
  r.world_ = nullptr;
  r.worldIndex_ = -1;
}

// --- Stepping ----------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  MoveBodies(dt);
  SyncTransforms();
  FindCandidates();
  std::vector<uint32_t> began;
  TestCandidates(began);

  // The kept pairs close up in place, still in key order; the new ones are
  // merged in from the back. Assigning refs, not copying them, keeps this cheap.
  std::vector<ExitCall> exits;
  size_t kept = 0;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    // Its candidate, unless dropped (another may have taken its place).
    if (p.candidate < candidates_.size() && candidates_[p.candidate].key == p.key &&
        candidates_[p.candidate].touching) {
      if (kept != i) pairs_[kept] = p;
      ++kept;
    } else {
      exits.push_back({p.a, p.b, {p.entered[0], p.entered[1]}});
    }
  }
  pairs_.resize(kept + began.size());
  for (size_t i = kept, j = began.size(), k = pairs_.size(); j > 0;) {
    const Candidate& c = candidates_[began[j - 1]];
    Pair& to = pairs_[--k];
    if (i > 0 && c.key < pairs_[i - 1].key) {
      to = pairs_[--i];
      continue;
    }
    to.key = c.key;
    to.a.Set(colliders_[c.a].collider);
    to.b.Set(colliders_[c.b].collider);
    to.slots[0] = c.a;
    to.slots[1] = c.b;
    to.candidate = began[--j];
    to.entered[0] = to.entered[1] = false;
  }
  std::vector<PairKey> contacts(pairs_.size());
  for (size_t i = 0; i < pairs_.size(); ++i) contacts[i] = pairs_[i].key;
  DispatchExits(exits);
  DispatchContacts(contacts);
}

void PhysicsWorld::MoveBodies(float dt) {
  for (Rigidbody2D* r : bodies_) {
    if (!r->isKinematic && r->gravityScale != 0) r->velocity_ += Rigidbody2D::kGravity * (r->gravityScale * dt);
    Transform* t = r->transform();
    if (r->velocity_.x != 0 || r->velocity_.y != 0) {
      Vector3 p = t->position();
      p.x += r->velocity_.x * dt;
      p.y += r->velocity_.y * dt;
      t->SetPosition(p);
    }
    if (r->angularVelocity != 0) t->Rotate(Vector3::forward(), r->angularVelocity * dt, Space::World);
  }
}

void PhysicsWorld::SyncTransforms() {
  for (uint32_t slot = 0; slot < colliders_.size(); ++slot)
    if (colliders_[slot].collider) Place(slot, Sync::Step);
}

bool PhysicsWorld::ChainUnchangedSince(const Transform* t, uint64_t reading) {
  for (; t; t = t->parent())
    if (t->changeStamp() > reading) return false;
  return true;
}

void PhysicsWorld::Place(uint32_t slot, Sync sync) {
  ColliderEntry& e = colliders_[slot];
  Hot& h = hot_[slot];
  Footprint& f = footprints_[slot];
  const Collider2D& c = *e.collider;
  const Transform* t = c.transform();
  const bool first = !e.placed;
  // World placement is dear (a walk up the chain with rotations at every
  // step); a chain none of whose transforms changed since the last placing
  // keeps the one found then. Worth asking only where most chains stand
  // still, as between a step and the queries of the same frame.
  const bool still = sync == Sync::Query && !first && ChainUnchangedSince(t, e.placedAt);
  e.placedAt = Transform::clock();
  Vector2 p = e.position;
  float angle = e.angle;
  if (!still) {
    Vector3 p3;
    Quaternion q;
    t->WorldPlacement(p3, q, e.scale);
    p = {p3.x, p3.y};
    // Euler angles are dear too; most colliders never turn.
    if (first || q != e.rotation) {
      e.rotation = q;
      angle = q.eulerZ() * kDeg2Rad;
    }
  }
  const ColliderShape shape = c.ShapeFor(e.scale);
  if (sync == Sync::Step || first) {
    Rigidbody2D* rigidbody = BodyOf(e, h.rigidbody, first);
    const int layer = LayerOf(c);
    f.trigger = c.isTrigger;
    // The rigid body and the layer decide which pairs may count, so a change
    // of either looks for this collider's candidates again.
    if ((rigidbody != h.rigidbody || layer != h.layer) && !first) Queue(slot);
    h.rigidbody = rigidbody;
    h.layer = layer;
  }

  const bool turned = first || angle != e.angle;
  const bool moved = turned || p != e.position;
  const bool reshaped = first || shape != e.shape;
  if (!moved && !reshaped) return;
  if (turned) e.xf.q.Set(angle);
  e.xf.p.Set(p.x, p.y);
  if (reshaped) {
    e.shape = shape;
    f.circle = shape.kind == ColliderShape::Kind::Circle;
    f.radius = shape.radius;
    if (f.circle) {
      e.box.reset();
    } else {
      if (!e.box) e.box = std::make_unique<b2PolygonShape>();
      e.box->SetAsBox(shape.halfSize.x, shape.halfSize.y, b2Vec2(shape.centre.x, shape.centre.y), 0);
      e.box->m_radius = 0;  // no skin: overlap tests stay exact at the edges
    }
  }
  b2AABB box;
  if (f.circle) {
    f.centre = b2Mul(e.xf, b2Vec2(shape.centre.x, shape.centre.y));
    box.lowerBound.Set(f.centre.x - f.radius, f.centre.y - f.radius);
    box.upperBound.Set(f.centre.x + f.radius, f.centre.y + f.radius);
  } else {
    // The box around the turned box, from its middle and half extents: what
    // Box2D finds from the four corners, to rounding (the fat box's margin
    // dwarfs it).
    const b2Vec2 middle = b2Mul(e.xf, b2Vec2(shape.centre.x, shape.centre.y));
    const float c = std::fabs(e.xf.q.c), s = std::fabs(e.xf.q.s);
    const b2Vec2 reach(c * shape.halfSize.x + s * shape.halfSize.y, s * shape.halfSize.x + c * shape.halfSize.y);
    box.lowerBound = middle - reach;
    box.upperBound = middle + reach;
  }
  const b2Vec2 displacement(p.x - e.position.x, p.y - e.position.y);
  e.position = p;
  e.angle = angle;
  if (first || !fats_[slot].Contains(box)) Insert(slot, box, first ? b2Vec2_zero : displacement);
}

Rigidbody2D* PhysicsWorld::BodyOf(ColliderEntry& e, Rigidbody2D* last, bool first) {
  // The body can only change when a body comes or goes on the object or a
  // parent (every such change passes a Rigidbody2D hook, which clears
  // bodyKnown) or when the object moves in the hierarchy.
  const SceneObject* o = e.collider->gameObject();
  if (!first && e.lineageSize > 0 && e.bodyKnown) {
    size_t i = 0;
    for (; i < e.lineageSize && e.lineage[i] == o; ++i) o = o->parent();
    if (i == e.lineageSize && !o) return last;
  }
  size_t n = 0;
  for (o = e.collider->gameObject(); o && n < ColliderEntry::kLineage; o = o->parent()) e.lineage[n++] = o;
  e.lineageSize = o ? 0 : n;
  e.bodyKnown = true;
  return e.collider->attachedRigidbody();
}

void PhysicsWorld::BodyChangedAt(const SceneObject& o) {
  for (const auto& component : o.components())
    if (auto* c = ComponentCast<Collider2D>(component.get()); c && c->world_ == this && c->worldIndex_ >= 0)
      colliders_[static_cast<size_t>(c->worldIndex_)].bodyKnown = false;
  for (int i = 0; i < o.childCount(); ++i) BodyChangedAt(*o.GetChild(i));
}

void PhysicsWorld::Insert(uint32_t slot, const b2AABB& box, b2Vec2 displacement) {
  ColliderEntry& e = colliders_[slot];
  b2AABB fat = box;
  // A jump (a teleport, a first placing) predicts nothing.
  if (displacement.LengthSquared() <= kLongestMove * kLongestMove) {
    const b2Vec2 ahead = kLookAhead * displacement;
    fat.lowerBound += b2Min(ahead, b2Vec2_zero);
    fat.upperBound += b2Max(ahead, b2Vec2_zero);
  }
  const b2Vec2 margin(kMargin, kMargin);
  fat.lowerBound -= margin;
  fat.upperBound += margin;
  if (grid_ && e.placed) grid_->Remove(slot, fats_[slot]);
  e.placed = true;
  fats_[slot] = fat;
  if (grid_) grid_->Insert(slot, fat);
  Queue(slot);
}

void PhysicsWorld::Queue(uint32_t slot) {
  if (footprints_[slot].queued) return;
  footprints_[slot].queued = true;
  queued_.push_back(slot);
}

void PhysicsWorld::UseGridWhileCrowded() {
  if (!grid_ && colliderCount_ > kGridFrom) {
    grid_ = std::make_unique<FatBoxGrid>();
    for (uint32_t slot = 0; slot < colliders_.size(); ++slot)
      if (colliders_[slot].placed) grid_->Insert(slot, fats_[slot]);
  } else if (grid_ && colliderCount_ < kGridUntil) {
    grid_.reset();
  }
}

void PhysicsWorld::FindCandidates() {
  UseGridWhileCrowded();
  for (uint32_t slot : queued_) {
    if (hot_[slot].serial == 0) continue;  // free
    const b2AABB fat = fats_[slot];
    const auto consider = [&](uint32_t other) {
      if (!BoxesOverlap(fat, fats_[other])) return;
      // Two queued colliders meet twice; the one with the smaller slot asks.
      // A free slot's box overlaps nothing, so `other` is a collider.
      if (other == slot || (footprints_[other].queued && other < slot)) return;
      AddCandidate(slot, other);
    };
    if (grid_) {
      grid_->Query(fat, consider);
      continue;
    }
    // The overlapping boxes first, without a branch per box, then the rest
    // of the checks for those few.
    overlapping_.resize(fats_.size());
    size_t n = 0;
    for (uint32_t other = 0; other < fats_.size(); ++other) {
      overlapping_[n] = other;
      n += BoxesOverlap(fat, fats_[other]);
    }
    for (size_t i = 0; i < n; ++i) consider(overlapping_[i]);
  }
}

void PhysicsWorld::AddCandidate(uint32_t slotA, uint32_t slotB) {
  const Hot* a = &hot_[slotA];
  const Hot* b = &hot_[slotB];
  if (a->rigidbody == b->rigidbody) return;  // parts of one body, or no body at all
  if (!Meet(layers_, a->layer, b->layer)) return;
  if (b->serial < a->serial) {
    std::swap(a, b);
    std::swap(slotA, slotB);
  }
  // Already a candidate if it was one at the last test: neither has left,
  // and their tested boxes, bodies and layers made it one.
  const Tested& ta = tested_[slotA];
  const Tested& tb = tested_[slotB];
  if (ta.serial == a->serial && tb.serial == b->serial && ta.rigidbody != tb.rigidbody &&
      Meet(testedLayers_, ta.layer, tb.layer) && BoxesOverlap(ta.fat, tb.fat))
    return;
  candidates_.push_back({{a->serial, b->serial}, slotA, slotB, false});
}

void PhysicsWorld::DropCandidate(uint32_t i) {
  // The last one fills the gap, so the tests walk no holes.
  if (i + 1 != candidates_.size()) {
    const Candidate& moved = candidates_[i] = candidates_.back();
    if (moved.touching) {
      auto it = std::lower_bound(pairs_.begin(), pairs_.end(), moved.key,
                                 [](const Pair& p, const PairKey& k) { return p.key < k; });
      if (it != pairs_.end() && it->key == moved.key) it->candidate = i;
    }
  }
  candidates_.pop_back();
}

bool PhysicsWorld::StillCandidate(const Candidate& c) const {
  const Hot& a = hot_[c.a];
  const Hot& b = hot_[c.b];
  return a.serial == c.key.a && b.serial == c.key.b && a.rigidbody != b.rigidbody && Meet(layers_, a.layer, b.layer) &&
         BoxesOverlap(fats_[c.a], fats_[c.b]);
}

void PhysicsWorld::TestCandidates(std::vector<uint32_t>& began) {
  for (uint32_t i = 0; i < candidates_.size();) {
    Candidate& c = candidates_[i];
    const Footprint& a = footprints_[c.a];
    const Footprint& b = footprints_[c.b];
    // A collider that left, a change of rigid body that makes the pair not
    // count, or fat boxes apart: the pair is found again if it comes back.
    // Only a queued collider can have changed any of these.
    if ((a.queued || b.queued) && !StillCandidate(c)) {
      DropCandidate(i);  // and test the one moved into its place
      continue;
    }
    bool touching = a.trigger | b.trigger;
    if (a.circle & b.circle)
      touching &= CirclesTouch(a.centre, a.radius, b.centre, b.radius);
    else
      touching = touching && WithBoxTouch(c.a, c.b);
    if (touching & !c.touching) began.push_back(i);
    c.touching = touching;
    ++i;
  }
  std::sort(began.begin(), began.end(),
            [this](uint32_t x, uint32_t y) { return candidates_[x].key < candidates_[y].key; });
  for (uint32_t slot : queued_) {
    const Hot& h = hot_[slot];
    tested_[slot] = {h.serial, h.rigidbody, fats_[slot], h.layer};
    footprints_[slot].queued = false;
  }
  queued_.clear();
  // A change of the matrix queued every collider, so all were tested under it.
  testedLayers_ = layers_;
}

bool PhysicsWorld::WithBoxTouch(uint32_t a, uint32_t b) const {
  const ColliderEntry& ea = colliders_[a];
  const ColliderEntry& eb = colliders_[b];
  if (ea.box && eb.box) return b2TestOverlap(ea.box.get(), 0, eb.box.get(), 0, ea.xf, eb.xf);
  // Box2D tests a box against a circle with the box first.
  const ColliderEntry& boxed = ea.box ? ea : eb;
  const ColliderEntry& round = ea.box ? eb : ea;
  const Footprint& f = footprints_[&round == &ea ? a : b];
  if (const std::optional<bool> plain = PlainBoxCircle(*boxed.box, boxed.xf, f.centre, f.radius)) return *plain;
  b2CircleShape circle;
  circle.m_p.Set(round.shape.centre.x, round.shape.centre.y);
  circle.m_radius = round.shape.radius;
  return b2TestOverlap(boxed.box.get(), 0, &circle, 0, boxed.xf, round.xf);
}

// --- Callbacks ---------------------------------------------------------------

PhysicsWorld::Pair* PhysicsWorld::FindPair(const PairKey& key, size_t hint) {
  if (hint < pairs_.size() && pairs_[hint].key == key) return &pairs_[hint];
  auto it =
      std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, const PairKey& k) { return p.key < k; });
  return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

PhysicsWorld::Pair* PhysicsWorld::LivePair(const PairKey& key, size_t hint, Collider2D*& a, Collider2D*& b) {
  Pair* p = FindPair(key, hint);
  // A slot holds a collider's serial exactly while it is in the world, and
  // a collider leaves before it is deleted: so both are alive and still in
  // as they were, with no look at the colliders themselves.
  if (!p || hot_[p->slots[0]].serial != key.a || hot_[p->slots[1]].serial != key.b) return nullptr;
  a = colliders_[p->slots[0]].collider;
  b = colliders_[p->slots[1]].collider;
  return p;
}

const std::vector<PhysicsWorld::Receivers::Id>& PhysicsWorld::ReceiversOf(Collider2D& c) {
  const auto& components = c.gameObject()->components();
  Receivers& cache = c.worldIndex_ >= 0 ? colliders_[static_cast<size_t>(c.worldIndex_)].receivers : outside_;
  if (cache.built && cache.components.size() == components.size()) {
    size_t i = 0;
    while (i < components.size() &&
           cache.components[i] == Receivers::Id{components[i]->slot(), components[i]->generation()})
      ++i;
    if (i == components.size()) return cache.behaviours;
  }
  cache.components.clear();
  cache.behaviours.clear();
  for (const auto& component : components) {
    const Receivers::Id id{component->slot(), component->generation()};
    cache.components.push_back(id);
    if (ComponentCast<Behaviour>(component.get())) cache.behaviours.push_back(id);
  }
  cache.built = true;
  return cache.behaviours;
}

void PhysicsWorld::DispatchExits(const std::vector<ExitCall>& calls) {
  for (const ExitCall& call : calls) {
    const auto live = [&call] { return call.a.get() && call.b.get(); };
    for (int side = 0; side < 2; ++side) {
      // Checked again for each side: callbacks may destroy anything.
      Collider2D* a = call.a.get();
      Collider2D* b = call.b.get();
      if (!a || !b) break;
      if (call.sides[side]) Notify(side == 0 ? *a : *b, side == 0 ? *b : *a, Event::Exit, live);
    }
  }
}

void PhysicsWorld::DispatchContacts(const std::vector<PairKey>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    const PairKey& key = keys[i];
    const auto live = [this, &key, i] {
      Collider2D *a, *b;
      return LivePair(key, i, a, b) != nullptr;
    };
    for (int side = 0; side < 2; ++side) {
      // Checked again for each side: callbacks may destroy or take out anything.
      Collider2D *a, *b;
      Pair* p = LivePair(key, i, a, b);
      if (!p) break;
      const Event event = p->entered[side] ? Event::Stay : Event::Enter;
      p->entered[side] = true;
      Notify(side == 0 ? *a : *b, side == 0 ? *b : *a, event, live);
    }
  }
}

template <class Live>
void PhysicsWorld::Notify(Collider2D& self, Collider2D& other, Event event, const Live& live) {
  if (!self.gameObject()->activeInHierarchy()) return;
  // A snapshot: callbacks may add, remove or destroy components and colliders.
  const std::vector<Receivers::Id>& list = ReceiversOf(self);
  constexpr size_t kInline = 4;
  Receivers::Id inlineCopy[kInline];
  std::vector<Receivers::Id> heapCopy;
  const size_t n = list.size();
  const Receivers::Id* receivers = inlineCopy;
  if (n <= kInline) {
    std::copy(list.begin(), list.end(), inlineCopy);
  } else {
    heapCopy = list;
    receivers = heapCopy.data();
  }
  bool called = false;  // since the caller found the pair live
  for (size_t i = 0; i < n; ++i) {
    if (called && !live()) return;
    auto* b = static_cast<Behaviour*>(LookupObject(receivers[i].slot, receivers[i].generation));
    if (!b || !b->isActiveAndEnabled()) continue;
    called = true;
    switch (event) {
      case Event::Enter:
        b->OnTriggerEnter2D(other);
        break;
      case Event::Stay:
        b->OnTriggerStay2D(other);
        break;
      case Event::Exit:
        b->OnTriggerExit2D(other);
        break;
    }
  }
}

// --- Queries -----------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  if (radius < 0) {
    Log::Error("OverlapCircle: negative radius " + std::to_string(radius));
    return out;
  }
  b2CircleShape probe;
  probe.m_p.Set(centre.x, centre.y);
  probe.m_radius = radius;
  b2Transform origin;
  origin.SetIdentity();
  b2AABB box;
  box.lowerBound.Set(centre.x - radius, centre.y - radius);
  box.upperBound.Set(centre.x + radius, centre.y + radius);
  // Each collider on the asked layers (as they are now) is placed where it
  // is, then its fat box tested: there are few, and a walk over them beats
  // visiting the grid cells of a wide circle.
  out.reserve(16);
  for (uint32_t slot = 0; slot < colliders_.size(); ++slot) {
    const Collider2D* c = colliders_[slot].collider;
    if (!c || (layerMask != kAllLayers && !((layerMask >> LayerOf(*c)) & 1u))) continue;
    Place(slot, Sync::Query);
    if (!BoxesOverlap(fats_[slot], box)) continue;
    const Footprint& f = footprints_[slot];
    const ColliderEntry& e = colliders_[slot];
    bool hit;
    if (f.circle) {
      hit = CirclesTouch(probe.m_p, probe.m_radius, f.centre, f.radius);
    } else {
      const std::optional<bool> plain = PlainBoxCircle(*e.box, e.xf, probe.m_p, probe.m_radius);
      hit = plain ? *plain : b2TestOverlap(&probe, 0, e.box.get(), 0, origin, e.xf);
    }
    if (hit) out.push_back(e.collider);
  }
  std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) { return x->serial_ < y->serial_; });
  return out;
}

}  // namespace ng
