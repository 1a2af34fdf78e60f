// Scenes: the loaded hierarchy of root objects plus the templates a scene
// owns, scene loading by build index (now, or in the background with
// activation held back), and the persistent scene of objects kept across loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"

namespace ng {

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Loaded scenes run the lifecycle of their objects; a scene being built in
  // the background does not until it is activated.
  bool isLoaded() const { return loaded_; }

  // A new active object at the root of this scene; TransformT picks the
  // transform kind (RectTransform for widgets and canvases).
  template <class TransformT = Transform>
  SceneObject* CreateObject(std::string name) {
    return AddRoot(std::make_unique<SceneObject>(std::move(name), std::make_unique<TransformT>()));
  }
  // A template: kept outside the hierarchy (no lifecycle ever runs on it),
  // owned by this scene and destroyed with it.
  template <class TransformT = Transform>
  SceneObject* CreateTemplate(std::string name) {
    return AddTemplate(std::make_unique<SceneObject>(std::move(name), std::make_unique<TransformT>()));
  }

  int rootCount() const { return static_cast<int>(roots_.size()); }
  SceneObject* GetRoot(int index) const { return roots_[static_cast<size_t>(index)].get(); }
  std::vector<Ref<SceneObject>> RootsSnapshot() const;
  const std::vector<std::unique_ptr<SceneObject>>& templates() const { return templates_; }

 private:
  friend class SceneObject;
  friend class ObjectLifecycle;
  friend class SceneManager;

  SceneObject* AddRoot(std::unique_ptr<SceneObject> o);
  SceneObject* AddTemplate(std::unique_ptr<SceneObject> o);
  std::unique_ptr<SceneObject> TakeRoot(SceneObject* o);
  void SetLoaded(bool loaded);

  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<std::unique_ptr<SceneObject>> templates_;
};

// Progress of a background scene load.
class AsyncOperation {
 public:
  // 0..0.9 while loading, 0.9 while activation is held back, 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  int buildIndex_ = -1;
  std::unique_ptr<Scene> staged_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // Declares the scene with `buildIndex`; `build` fills a fresh scene.
  static void Register(int buildIndex, std::string name, Builder build);
  // Replaces the active scene. Inside a frame the load happens at the end of
  // the frame (the caller may be destroyed by it); outside a frame at once.
  static void LoadScene(int buildIndex);
  // Builds the scene over the next frame; it replaces the active scene once
  // `allowSceneActivation` is true. Returns nullptr for an unknown index.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static Scene* activeScene();
  // The scene that holds objects kept across loads.
  static Scene* persistentScene();
  // Moves a root object (or the root of `o`) into the persistent scene.
  static void DontDestroyOnLoad(SceneObject* o);
  static int sceneCountInBuildSettings();
  // True when a builder is declared under `buildIndex`.
  static bool IsRegistered(int buildIndex);

  // Frame-loop plumbing (App).
  void ProcessPendingLoads();
  void Clear();
  SceneManager();
  ~SceneManager();

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  bool Has(int buildIndex) const;
  void DoLoad(int buildIndex);
  std::unique_ptr<Scene> Build(int buildIndex, bool loaded);
  void Activate(std::unique_ptr<Scene> scene);

  std::vector<Entry> entries_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  int pendingLoad_ = -1;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
};

}  // namespace ng
