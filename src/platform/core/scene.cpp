/*
 * Holds scene hierarchies and replaces the active one at controlled moments. SceneManager keeps
 * the active scene, the persistent scene and a table of builders by index. Loads asked for inside
 * a frame, and background loads, wait until ProcessPendingLoads. The old scene is then unloaded
 * with its destroy hooks, and SetLoaded refreshes the new scene's roots. The static calls need a
 * running App.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"

namespace ng {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Members would otherwise die in reverse order of declaration, templates first; clearing here
  // makes the roots go while the templates still exist.
  roots_.clear();
  templates_.clear();
}

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> o) {
  SceneObject* raw = o.get();
  raw->parent_ = nullptr;
  raw->SetSceneRecursive(this);
  roots_.push_back(std::move(o));
  raw->RefreshActive(true);
  return raw;
}

SceneObject* Scene::AddTemplate(std::unique_ptr<SceneObject> o) {
  SceneObject* raw = o.get();
  // No scene is set and no refresh is made; this back pointer is how DestroyNow finds the list
  // that owns a template.
  raw->templateOf_ = this;
  templates_.push_back(std::move(o));
  return raw;
}

// Passes ownership to the caller without running hooks; nullptr when `o` is not a root of this
// scene.
std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* o) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [o](const auto& p) { return p.get() == o; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

std::vector<Ref<SceneObject>> Scene::RootsSnapshot() const {
  std::vector<Ref<SceneObject>> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.emplace_back(r.get());
  return out;
}

void Scene::SetLoaded(bool loaded) {
  // Changed before the refresh, so that objects see the new state. The loop uses a snapshot
  // because hooks may add or destroy roots.
  loaded_ = loaded;
  for (const Ref<SceneObject>& r : RootsSnapshot())
    if (r) r->RefreshActive(true);
}

// --- SceneManager -----------------------------------------------------------

namespace {
SceneManager& Current() {
  App* app = App::current();
  assert(app && "scenes need a running App");
  return app->scenes();
}

// Runs OnDisable/OnDestroy on every root, then frees the scene.
void Unload(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  for (const Ref<SceneObject>& r : scene->RootsSnapshot())
    if (r) DestroyImmediate(r.get());
  scene.reset();
}
}  // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled", -1)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  active_->loaded_ = true;
  persistent_->loaded_ = true;
}

SceneManager::~SceneManager() { Clear(); }

void SceneManager::Clear() {
  // A caller may still hold the operation, so its staged scene is freed here rather than with the
  // last handle.
  for (auto& op : asyncLoads_) op->staged_.reset();
  asyncLoads_.clear();
  Unload(std::move(active_));
  Unload(std::move(persistent_));
}

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
  SceneManager& m = Current();
  if (buildIndex < 0) return;
  // Indices may come in any order: registering 3 in an empty table makes four entries, and 0 to 2
  // have no builder until registered, so Has() is false for them.
  if (m.entries_.size() <= static_cast<size_t>(buildIndex)) m.entries_.resize(static_cast<size_t>(buildIndex) + 1);
  m.entries_[static_cast<size_t>(buildIndex)] = {std::move(name), std::move(build)};
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Current().entries_.size()); }

bool SceneManager::IsRegistered(int buildIndex) { return Current().Has(buildIndex); }

bool SceneManager::Has(int buildIndex) const {
  return buildIndex >= 0 && static_cast<size_t>(buildIndex) < entries_.size() &&
         static_cast<bool>(entries_[static_cast<size_t>(buildIndex)].build);
}

Scene* SceneManager::activeScene() { return Current().active_.get(); }
Scene* SceneManager::persistentScene() { return Current().persistent_.get(); }

// Only one index can wait, so the last request made in a frame wins.
void SceneManager::LoadScene(int buildIndex) {
  SceneManager& m = Current();
  if (App::current()->inFrame())
    m.pendingLoad_ = buildIndex;
  else
    m.DoLoad(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  SceneManager& m = Current();
  if (!IsRegistered(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return nullptr;
  }
  // Shared with the caller, who can still read its progress after the manager has dropped it.
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  m.asyncLoads_.push_back(op);
  return op;
}

void SceneManager::DontDestroyOnLoad(SceneObject* o) {
  if (!o) return;
  while (o->parent()) o = o->parent();
  SceneManager& m = Current();
  if (o->scene() == m.persistent_.get() || !o->scene()) return;
  std::unique_ptr<SceneObject> taken = o->scene()->TakeRoot(o);
  if (!taken) return;
  taken->SetSceneRecursive(m.persistent_.get());
  m.persistent_->roots_.push_back(std::move(taken));
}

// The index must have passed Has(), as it is not checked here.
std::unique_ptr<Scene> SceneManager::Build(int buildIndex, bool loaded) {
  const Entry& e = entries_[static_cast<size_t>(buildIndex)];
  auto scene = std::make_unique<Scene>(e.name, buildIndex);
  scene->loaded_ = loaded;
  e.build(*scene);
  return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  Unload(std::move(active_));
  active_ = std::move(scene);
  active_->SetLoaded(true);
}

void SceneManager::DoLoad(int buildIndex) {
  if (!Has(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  // Builders fill the Scene they are given; activeScene() is null meanwhile.
  Unload(std::move(active_));
  active_ = Build(buildIndex, false);
  active_->SetLoaded(true);
}

void SceneManager::ProcessPendingLoads() {
  // One step per frame per load: build in the first frame, activate in a later
  // one once allowed, like a load that happens in the background.
  for (size_t i = 0; i < asyncLoads_.size();) {
    // This copy keeps the operation alive after it is erased from the list below.
    auto op = asyncLoads_[i];
    if (!op->staged_) {
      op->staged_ = Build(op->buildIndex_, false);
      op->progress_ = 0.9f;
      // Moves on after building, so activation takes a later call even when it is already allowed.
      ++i;
    } else if (op->allowSceneActivation) {
      // Erased before activation, since hooks run by Activate may queue further loads and change
      // the list. `i` stays, because the next operation has moved into its place.
      asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
      Activate(std::move(op->staged_));
      op->progress_ = 1.0f;
      op->done_ = true;
    } else {
      ++i;
    }
  }
  // Handled after the background loads, so a scene activated above is replaced again when both
  // fall in the same call.
  if (pendingLoad_ >= 0) {
    int index = pendingLoad_;
    // Cleared before the load, so that a new request made by a hook during DoLoad is kept for the
    // next call.
    pendingLoad_ = -1;
    DoLoad(index);
  }
}

}  // namespace ng
