/*
 * Keeps the ownership tree of scene objects and the active state that follows from it. A parent,
 * or a scene for its roots, owns an object through unique_ptr, while parent_, scene_ and
 * transform_ are plain pointers, so a move must transfer the owning pointer and rewrite the plain
 * ones together. AdoptChild and SetParent do this, then notify the transform and finish with
 * RefreshActive, which carries the new state down the subtree and runs component hooks. Hooks can
 * change the tree, so that walk rechecks what it holds as it goes.
 */
#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace ng {

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
  if (!transform) transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->gameObject_ = this;
  // The transform goes in first, so it is components_[0], and the destructor, which pops from the
  // back, destroys it last.
  components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
  // Children first, then components in reverse, so nothing outlives its owner.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetName(std::string name) {
  name_ = std::move(name);
  // A fresh stamp is taken even when the text is the same, so a key made from the old stamp no
  // longer matches.
  nameStamp_ = NextNameStamp();
  if (activityFlags_) activityFlags_->MarkRenamed(activityIndex_);
}

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActive(true);
}

void SceneObject::RefreshActive(bool runHooks) {
  // A root takes its parent state from the scene, so an object with neither parent nor scene stays
  // inactive.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->isLoaded());
  bool now = activeSelf_ && parentActive && !destroying_;
  // Children depend on this flag and their own, so no change here ends the walk: SetActive(true)
  // under an inactive parent runs no hooks.
  if (now == activeInHierarchy_) return;
  // Stored before the hooks run, so that a hook sees the new state and a nested SetActive compares
  // against it.
  activeInHierarchy_ = now;
  if (activityFlags_) activityFlags_->Set(activityIndex_, now);
  if (runHooks) {
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
      if (activeInHierarchy_ != now) return;  // a hook flipped us back
      Component* c = components_[i].get();
      if (c->destroyPending_) continue;
      if (now)
        c->OnHierarchyActivated();
      else
        c->OnHierarchyDeactivated();
    }
  }
  // A hook may have destroyed or moved a child, hence the references and the parent_ test. Each
  // child works from this object's current flag, not from `now`.
  for (const Ref<SceneObject>& child : ChildrenSnapshot())
    if (SceneObject* c = child.get(); c && c->parent_ == this) c->RefreshActive(runHooks);
}

void SceneObject::WatchActivity(std::shared_ptr<ActivityFlags> flags, uint32_t index) {
  activityFlags_ = std::move(flags);
  activityIndex_ = index;
  // Later writes happen only on a change, so the bit has to be set to the current state here.
  if (activityFlags_) activityFlags_->Set(index, activeInHierarchy_);
}

// Changes only the scene pointers; the active flags stay as they were until RefreshActive runs.
void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("Transform child out of bounds: " + std::to_string(index) + " of '" + name_ + "'");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)].get();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    // For "a/b" the first pass looks for "a" and leaves "b"; the second finds no slash and leaves
    // an empty path, which ends the loop. Among children of equal name the first is taken.
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object and gives nullptr.
  return cur == this ? nullptr : const_cast<SceneObject*>(cur);
}

std::vector<Ref<SceneObject>> SceneObject::ChildrenSnapshot() const {
  std::vector<Ref<SceneObject>> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.emplace_back(c.get());
  return out;
}

// An object counts as its own descendant here, which is how SetParent also refuses to put an
// object under itself.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

int SceneObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
  if (it == list->end()) return;
  std::unique_ptr<SceneObject> self = std::move(*it);
  list->erase(it);
  // The list is already one shorter: moving A to 1 in A, B, C inserts into B, C and gives B, A, C.
  // Negative indices go to the front, too large ones to the end.
  size_t at = std::min(static_cast<size_t>(std::max(index, 0)), list->size());
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

SceneObject* SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
  SceneObject* c = child.get();
  c->parent_ = this;
  c->SetSceneRecursive(scene_);
  children_.push_back(std::move(child));
  c->transform_->ParentChanged(false);
  c->RefreshActive(true);
  return c;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Cannot make '" + name_ + "' a child of its own descendant '" + parent->name_ + "'");
    return;
  }
  // Read before the move, while the old parent chain still gives the world values.
  Vector3 pos = transform_->position();
  Quaternion rot = transform_->rotation();
  Vector3 scale = transform_->lossyScale();

  // Take ownership from the old place.
  std::unique_ptr<SceneObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    self = std::move(*it);
    list.erase(it);
  } else if (scene_) {
    self = scene_->TakeRoot(this);
  } else if (templateOf_) {
    auto& list = templateOf_->templates_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    self = std::move(*it);
    list.erase(it);
    templateOf_ = nullptr;
  }
  if (!self) {
    Log::Error("SetParent: '" + name_ + "' has no owner");
    return;
  }

  if (parent) {
    parent_ = parent;
    SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    // A child detached inside a template tree has no scene, so it lands in the active one.
    Scene* target = scene_ ? scene_ : SceneManager::activeScene();
    target->roots_.push_back(std::move(self));
    SetSceneRecursive(target);
  }

  if (worldPositionStays) {
    transform_->SetPosition(pos);
    transform_->SetRotation(rot);
    // Divides out the new parent's scale: world scale 6 under a parent of 2 becomes local 3. A
    // zero parent axis gives 0.
    Vector3 ps = parent_ ? parent_->transform_->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    transform_->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  transform_->ParentChanged(worldPositionStays);
  RefreshActive(true);
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before the hook below, which may already use the owner. On an inactive object the hook
  // waits for RefreshActive.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (activeInHierarchy_) raw->OnHierarchyActivated();
  return raw;
}

}  // namespace ng
