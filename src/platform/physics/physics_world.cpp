#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody_2d.h"

namespace ng {
namespace {

struct RegistryEntry {
  const App* app;
  PhysicsWorld* world;
};

std::vector<RegistryEntry>& Registry() {
  static std::vector<RegistryEntry> worlds;
  return worlds;
}

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Velocity and position iterations: sensors have no constraints to solve.
constexpr int32 kVelocityIterations = 1;
constexpr int32 kPositionIterations = 1;

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  world_->SetAllowSleeping(false);
  world_->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
  for (ColliderEntry& e : colliders_) {
    e.collider->world_ = nullptr;
    e.collider->worldIndex_ = -1;
  }
  for (Rigidbody2D* r : bodies_) {
    r->world_ = nullptr;
    r->worldIndex_ = -1;
  }
  std::erase_if(Registry(), [this](const RegistryEntry& e) { return e.world == this; });
}

PhysicsWorld& PhysicsWorld::Of(App& app) {
  if (PhysicsWorld* w = Find(&app)) return *w;
  std::shared_ptr<PhysicsWorld> world(new PhysicsWorld());
  Registry().push_back({&app, world.get()});
  // The hook owns the world, so the world lives exactly as long as the App's hooks.
  app.AddHook(FramePhase::FixedStep, [world] { world->Step(Time::fixedDeltaTime()); });
  return *world;
}

PhysicsWorld* PhysicsWorld::Find(const App* app) {
  if (!app) return nullptr;
  for (const RegistryEntry& e : Registry())
    if (e.app == app) return e.world;
  return nullptr;
}

// --- Membership --------------------------------------------------------------

void PhysicsWorld::Add(Collider2D& c) {
  c.world_ = this;
  c.worldIndex_ = static_cast<int>(colliders_.size());
  c.serial_ = nextSerial_++;
  ColliderEntry e;
  e.collider = &c;
  colliders_.push_back(e);
}

void PhysicsWorld::Remove(Collider2D& c, bool destroyed) {
  if (c.world_ == this && c.worldIndex_ >= 0) {
    const size_t i = static_cast<size_t>(c.worldIndex_);
    if (colliders_[i].body) world_->DestroyBody(colliders_[i].body);
    if (i + 1 != colliders_.size()) {
      colliders_[i] = std::move(colliders_.back());
      colliders_[i].collider->worldIndex_ = static_cast<int>(i);
    }
    colliders_.pop_back();
    c.world_ = nullptr;
    c.worldIndex_ = -1;
    c.serial_ = 0;
  }
  if (!destroyed) return;  // its pairs end at the next step, while it still exists

  // It is about to be deleted: its contacts end now, while it can still be
  // passed to the other side. Taken out first, as the callbacks may destroy more.
  std::vector<PendingCall> exits;
  std::erase_if(pairs_, [&](const Pair& p) {
    if (p.a.get() != &c && p.b.get() != &c) return false;
    exits.push_back({true, p.a, p.b, p.key, 0, {p.entered[0], p.entered[1]}});
    return true;
  });
  Dispatch(exits);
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
  world_->Step(dt, kVelocityIterations, kPositionIterations);

  std::vector<Pair> now;
  CollectPairs(now);
  std::vector<PendingCall> exits, contacts;
  contacts.reserve(now.size());
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < now.size()) {
    if (j == now.size() || (i < pairs_.size() && pairs_[i].key < now[j].key)) {
      const Pair& p = pairs_[i++];
      exits.push_back({true, p.a, p.b, p.key, 0, {p.entered[0], p.entered[1]}});
    } else {
      if (i < pairs_.size() && pairs_[i].key == now[j].key) {
        now[j].entered[0] = pairs_[i].entered[0];
        now[j].entered[1] = pairs_[i].entered[1];
        ++i;
      }
      const Pair& p = now[j];
      contacts.push_back({false, p.a, p.b, p.key, j++});
    }
  }
  pairs_ = std::move(now);
  Dispatch(exits);
  Dispatch(contacts);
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
  for (ColliderEntry& e : colliders_) Place(e);
}

void PhysicsWorld::Place(ColliderEntry& e) {
  const Transform* t = e.collider->transform();
  const Vector3 p3 = t->position();
  const Vector2 p{p3.x, p3.y};
  const float angle = t->rotation().eulerAngles().z * kDeg2Rad;
  const ColliderShape shape = e.collider->ShapeFor(t->lossyScale());
  e.rigidbody = e.collider->attachedRigidbody();

  // Only pairs with a dynamic body get contacts in Box2D, which is the rule
  // for a rigid body on at least one side; static bodies also cost nothing
  // in Box2D's solver.
  const b2BodyType type = e.rigidbody ? b2_dynamicBody : b2_staticBody;
  if (!e.body) {
    b2BodyDef def;
    def.type = type;
    def.gravityScale = 0;
    def.allowSleep = false;
    def.position.Set(p.x, p.y);
    def.angle = angle;
    e.body = world_->CreateBody(&def);
  } else {
    const bool retyped = e.body->GetType() != type;
    if (retyped) e.body->SetType(type);
    // Placed again after a change of type, Box2D looks for its pairs in this
    // step rather than the next.
    if (retyped || p != e.position || angle != e.angle) e.body->SetTransform(b2Vec2(p.x, p.y), angle);
  }
  e.position = p;
  e.angle = angle;

  if (e.fixture && shape == e.shape) return;
  if (e.fixture) e.body->DestroyFixture(e.fixture);
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fd;
  fd.isSensor = true;
  fd.density = 0;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(e.collider);
  if (shape.kind == ColliderShape::Kind::Circle) {
    circle.m_p.Set(shape.centre.x, shape.centre.y);
    circle.m_radius = shape.radius;
    fd.shape = &circle;
  } else {
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, b2Vec2(shape.centre.x, shape.centre.y), 0);
    box.m_radius = 0;  // no skin: overlap tests stay exact at the edges
    fd.shape = &box;
  }
  e.fixture = e.body->CreateFixture(&fd);
  e.shape = shape;
}

void PhysicsWorld::CollectPairs(std::vector<Pair>& out) {
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a->isTrigger && !b->isTrigger) continue;
    Rigidbody2D* ra = colliders_[static_cast<size_t>(a->worldIndex_)].rigidbody;
    Rigidbody2D* rb = colliders_[static_cast<size_t>(b->worldIndex_)].rigidbody;
    if (ra == rb) continue;  // parts of one body (no body at all has no contact)
    if (b->serial_ < a->serial_) std::swap(a, b);
    out.push_back({{a->serial_, b->serial_}, a, b});
  }
  std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

// --- Callbacks ---------------------------------------------------------------

PhysicsWorld::Pair* PhysicsWorld::FindPair(const PendingCall& call) {
  // Where it was, unless callbacks have ended pairs since.
  if (call.index < pairs_.size() && pairs_[call.index].key == call.key) return &pairs_[call.index];
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), call.key,
                             [](const Pair& p, const PairKey& k) { return p.key < k; });
  return it != pairs_.end() && it->key == call.key ? &*it : nullptr;
}

std::shared_ptr<const std::vector<Ref<Behaviour>>> PhysicsWorld::ReceiversOf(Collider2D& c) {
  const auto& components = c.gameObject()->components();
  Receivers fresh;
  Receivers& cache = c.worldIndex_ >= 0 ? colliders_[static_cast<size_t>(c.worldIndex_)].receivers : fresh;
  bool same = cache.behaviours && cache.components.size() == components.size();
  for (size_t i = 0; same && i < components.size(); ++i) same = cache.components[i].object() == components[i].get();
  if (same) return cache.behaviours;
  auto behaviours = std::make_shared<std::vector<Ref<Behaviour>>>();
  cache.components.clear();
  for (const auto& component : components) {
    cache.components.emplace_back(component.get());
    if (auto* b = dynamic_cast<Behaviour*>(component.get())) behaviours->emplace_back(b);
  }
  cache.behaviours = behaviours;
  return behaviours;
}

bool PhysicsWorld::Live(const PendingCall& call) {
  const Collider2D* a = call.a.get();
  const Collider2D* b = call.b.get();
  if (!a || !b) return false;
  // Enters and stays need both still in from this step's contact: not left,
  // not left and joined again since.
  return call.exit || (a->serial_ == call.key.a && b->serial_ == call.key.b);
}

void PhysicsWorld::Dispatch(const std::vector<PendingCall>& calls) {
  for (const PendingCall& call : calls) {
    for (int side = 0; side < 2 && Live(call); ++side) {
      if (call.exit) {
        if (call.sides[side]) Notify(call, side, Event::Exit);
        continue;
      }
      // Looked up again for each side: callbacks may have ended pairs.
      Pair* p = FindPair(call);
      if (!p) break;
      const Event event = p->entered[side] ? Event::Stay : Event::Enter;
      p->entered[side] = true;
      Notify(call, side, event);
    }
  }
}

void PhysicsWorld::Notify(const PendingCall& call, int side, Event event) {
  Collider2D& self = side == 0 ? *call.a : *call.b;
  Collider2D& other = side == 0 ? *call.b : *call.a;
  SceneObject* o = self.gameObject();
  if (!o->activeInHierarchy()) return;
  // A snapshot: callbacks may add, remove or destroy components and colliders.
  const auto receivers = ReceiversOf(self);
  for (const Ref<Behaviour>& r : *receivers) {
    if (!Live(call)) return;
    Behaviour* b = r.get();
    if (!b || !b->isActiveAndEnabled()) continue;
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

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 centre, float radius) {
  std::vector<Collider2D*> out;
  if (radius < 0) {
    Log::Error("OverlapCircle: negative radius " + std::to_string(radius));
    return out;
  }
  SyncTransforms();

  struct Query final : b2QueryCallback {
    b2CircleShape probe;
    b2Transform origin;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      if (b2TestOverlap(&probe, 0, f->GetShape(), 0, origin, f->GetBody()->GetTransform()))
        out->push_back(ColliderOf(f));
      return true;
    }
  } query;
  query.probe.m_p.Set(centre.x, centre.y);
  query.probe.m_radius = radius;
  query.origin.SetIdentity();
  query.out = &out;
  b2AABB box;
  box.lowerBound.Set(centre.x - radius, centre.y - radius);
  box.upperBound.Set(centre.x + radius, centre.y + radius);
  world_->QueryAABB(&query, box);
  std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) { return x->serial_ < y->serial_; });
  return out;
}

}  // namespace ng
