/*
 * Copies, destroys and searches trees of scene objects. Instantiate clones a tree inside a
 * RefRemapScope, redirects the recorded references, attaches the copy and activates it last.
 * Destroy hands the work to the running App's queue, or does it at once when there is no App;
 * DestroyImmediate does not wait for the queue. The searches share one depth-first walk, over the
 * active scene and then the persistent one.
 */
#include "platform/core/objects.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/log.h"

namespace ng {

// Engine-side operations on the hierarchy that need private access.
class ObjectLifecycle {
 public:
  // Each original object and component is mapped to its copy, so that the caller's scope.Apply()
  // can redirect references once the whole tree exists. The top object gets no parent or scene
  // here; Place supplies them.
  static std::unique_ptr<SceneObject> CloneTree(const SceneObject& src, RefRemapScope& scope) {
    auto t = src.transform_->Clone();
    // Clone() hands back a base-class pointer, so ownership is released and wrapped again as the
    // Transform the constructor takes.
    auto copy = std::make_unique<SceneObject>(
        src.name_, std::unique_ptr<Transform>(static_cast<Transform*>(t.release())));
    copy->tag_ = src.tag_;
    copy->layer_ = src.layer_;
    copy->activeSelf_ = src.activeSelf_;
    scope.Map(&src, copy.get());
    scope.Map(src.transform_, copy->transform_);
    // Starts at 1 because index 0 is the Transform, cloned above.
    for (size_t i = 1; i < src.components_.size(); ++i) {
      const Component* c = src.components_[i].get();
      if (c->destroyPending_) continue;
      std::unique_ptr<Component> cc = c->Clone();
      cc->gameObject_ = copy.get();
      scope.Map(c, cc.get());
      copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : src.children_) {
      if (child->destroying_) continue;
      auto cc = CloneTree(*child, scope);
      cc->parent_ = copy.get();
      copy->children_.push_back(std::move(cc));
    }
    return copy;
  }

  // Hands ownership to the parent's child list or to the active scene's roots. The subtree's scene
  // pointers are set before the transform hears of its new parent; the caller still has to call
  // Activate.
  static SceneObject* Place(std::unique_ptr<SceneObject> copy, SceneObject* parent) {
    if (parent) {
      SceneObject* raw = copy.get();
      raw->parent_ = parent;
      raw->SetSceneRecursive(parent->scene_);
      parent->children_.push_back(std::move(copy));
      raw->transform_->ParentChanged(false);
      return raw;
    }
    Scene* scene = SceneManager::activeScene();
    SceneObject* raw = copy.get();
    raw->SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(copy));
    raw->transform_->ParentChanged(false);
    return raw;
  }

  static void Activate(SceneObject* o) { o->RefreshActive(true); }

  // OnDestroy for the subtree (after OnDisable has run), children first.
  static void DestroyHooks(SceneObject* o) {
    // The snapshot holds weak references, so a child destroyed by a sibling's hook is skipped
    // instead of being followed.
    for (const Ref<SceneObject>& c : o->ChildrenSnapshot())
      if (c) DestroyHooks(c.get());
    // Indexed, with the size read again on each pass, because a hook that adds a component would
    // invalidate iterators.
    for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->OnComponentDestroyed();
  }

  // Flags the whole subtree, so that CloneTree leaves these objects out and a hook that calls
  // DestroyImmediate on one of them returns at once.
  static void MarkDestroying(SceneObject* o) {
    o->destroying_ = true;
    for (auto& c : o->children_) MarkDestroying(c.get());
  }

  // The hooks run while the object is still in its owner's list; it is detached and freed only
  // afterwards. The flag tested first keeps a nested call from destroying the same object twice.
  static void DestroyNow(SceneObject* o) {
    if (o->destroying_) return;
    // Leaving the hierarchy first: OnDisable, routines stopped, colliders out.
    o->destroying_ = true;
    o->RefreshActive(true);
    MarkDestroying(o);
    DestroyHooks(o);
    // Takes the object out of the list before the erase, so its destructor runs when this function
    // ends and the list is whole again. The owner is looked for as parent, then scene, then
    // template list.
    std::unique_ptr<SceneObject> owned;
    if (o->parent_) {
      auto& list = o->parent_->children_;
      auto it = std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; });
      if (it != list.end()) {
        owned = std::move(*it);
        list.erase(it);
      }
    } else if (o->scene_) {
      owned = o->scene_->TakeRoot(o);
    } else if (o->templateOf_) {
      auto& list = o->templateOf_->templates_;
      auto it = std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; });
      if (it != list.end()) {
        owned = std::move(*it);
        list.erase(it);
      }
    }
    if (!owned) Log::Error("DestroyImmediate: '" + o->name_ + "' has no owner");
  }

  // Runs the hook while the component is still attached, then erases it, which frees it: `c` must
  // not be used after this. The position is looked up after the hook, since the hook may change
  // the list.
  static void DestroyNow(Component* c) {
    SceneObject* o = c->gameObject_;
    if (c == o->transform_) {
      Log::Error("Can't destroy Transform component of '" + o->name_ + "'");
      return;
    }
    c->OnComponentDestroyed();
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
  }

  static void MarkPending(Component* c) { c->destroyPending_ = true; }
  static void MarkPending(SceneObject* o) { o->destroyPending_ = true; }
  static bool Pending(const Component* c) { return c->destroyPending_; }
};

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool instantiateInWorldSpace) {
  if (!original) {
    Log::Error("The Object you want to instantiate is null.");
    return nullptr;
  }
  Vector3 pos = original->transform()->position();
  Quaternion rot = original->transform()->rotation();
  std::unique_ptr<SceneObject> copy;
  {
    // The scope closes before the copy is placed and activated, so references copied by hooks are
    // not recorded for the remap.
    RefRemapScope scope;
    copy = ObjectLifecycle::CloneTree(*original, scope);
    scope.Apply();
  }
  copy->SetName(original->name() + "(Clone)");
  SceneObject* raw = ObjectLifecycle::Place(std::move(copy), parent);
  // A copy without a parent keeps the world placement whatever the flag says. An original at local
  // x 2 under an unrotated, unscaled parent at x 10 gives a root copy at x 12, not 2.
  if (!parent || instantiateInWorldSpace) {
    raw->transform()->SetPosition(pos);
    raw->transform()->SetRotation(rot);
  }
  // Activation comes last, so that Awake and OnEnable already see the final name, parent and
  // placement.
  ObjectLifecycle::Activate(raw);
  return raw;
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, SceneObject* parent) {
  if (!original) {
    Log::Error("The Object you want to instantiate is null.");
    return nullptr;
  }
  std::unique_ptr<SceneObject> copy;
  {
    RefRemapScope scope;
    copy = ObjectLifecycle::CloneTree(*original, scope);
    scope.Apply();
  }
  copy->SetName(original->name() + "(Clone)");
  SceneObject* raw = ObjectLifecycle::Place(std::move(copy), parent);
  // Set after Place, because the local values that give a world placement depend on the parent.
  raw->transform()->SetPosition(position);
  raw->transform()->SetRotation(rotation);
  ObjectLifecycle::Activate(raw);
  return raw;
}

// Without a running App there is no queue to wait in, so the object goes at once and
// `delaySeconds` has no effect.
void Destroy(SceneObject* o, float delaySeconds) {
  if (!o) return;
  if (App* app = App::current())
    app->QueueDestroy(o, delaySeconds);
  else
    ObjectLifecycle::DestroyNow(o);
}

void Destroy(Component* c) {
  if (!c) return;
  if (App* app = App::current())
    app->QueueDestroy(c);
  else
    ObjectLifecycle::DestroyNow(c);
}

void DestroyImmediate(SceneObject* o) {
  if (o) ObjectLifecycle::DestroyNow(o);
}

void DestroyImmediate(Component* c) {
  if (c) ObjectLifecycle::DestroyNow(c);
}

namespace detail {
void MarkDestroyPending(SceneObject* o) { ObjectLifecycle::MarkPending(o); }
void MarkDestroyPending(Component* c) { ObjectLifecycle::MarkPending(c); }
bool DestroyPending(const Component* c) { return ObjectLifecycle::Pending(c); }
}  // namespace detail

namespace {
// Visits the object before its children; a true result ends the walk at every level. Children
// destroyed by an earlier visit read as none and are passed over.
template <class F>
bool Walk(SceneObject* o, F& visit) {
  if (visit(*o)) return true;
  for (const Ref<SceneObject>& c : o->ChildrenSnapshot())
    if (c && Walk(c.get(), visit)) return true;
  return false;
}

// Visits loaded scenes' objects depth-first until `visit` returns true.
template <class F>
void WalkLoaded(F visit) {
  // The active scene comes first, so its match wins over one in the persistent scene. It can be
  // null while a load is building its replacement.
  for (Scene* s : {SceneManager::activeScene(), SceneManager::persistentScene()}) {
    if (!s) continue;
    for (const Ref<SceneObject>& r : s->RootsSnapshot())
      if (r && Walk(r.get(), visit)) return;
  }
}
}  // namespace

SceneObject* FindWithTag(std::string_view tag) {
  SceneObject* found = nullptr;
  WalkLoaded([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.CompareTag(tag)) found = &o;
    return found != nullptr;
  });
  return found;
}

std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  WalkLoaded([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.CompareTag(tag)) out.push_back(&o);
    return false;
  });
  return out;
}

// A plain name matches at any depth. With a slash, the first part must name an active root and the
// rest goes to its Find: "A/B/C" looks for "B/C" under root "A". If that gives no active object,
// the next root of the same name is tried.
SceneObject* FindObject(std::string_view path) {
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    SceneObject* found = nullptr;
    WalkLoaded([&](SceneObject& o) {
      if (o.activeInHierarchy() && o.name() == path) found = &o;
      return found != nullptr;
    });
    return found;
  }
  std::string_view rootName = path.substr(0, slash), rest = path.substr(slash + 1);
  SceneObject* found = nullptr;
  for (Scene* s : {SceneManager::activeScene(), SceneManager::persistentScene()}) {
    if (!s || found) continue;
    for (int i = 0; i < s->rootCount() && !found; ++i) {
      SceneObject* r = s->GetRoot(i);
      if (r->name() != rootName || !r->activeInHierarchy()) continue;
      SceneObject* c = r->Find(rest);
      if (c && c->activeInHierarchy()) found = c;
    }
  }
  return found;
}

void ForEachSceneObject(const std::function<void(SceneObject&)>& visit) {
  WalkLoaded([&](SceneObject& o) {
    visit(o);
    return false;
  });
}

}  // namespace ng
