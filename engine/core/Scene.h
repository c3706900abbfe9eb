#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A loaded scene: owns its root objects.
class Scene : public Object {
 public:
  explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  ~Scene() override;

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class App;
  friend void DontDestroyOnLoad(GameObject&);
  void DestroyAllObjects();

  std::string name_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Scene name -> the code that builds it (what a scene editor would have saved).
class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;
  static void Register(const std::string& name, Builder builder);
  static bool Contains(const std::string& name);
  static void Clear();

 private:
  friend class SceneManager;
  static std::map<std::string, Builder>& Builders();
};

// The loaded scenes, index 0 at the bottom. Loads and unloads finish at the end of a frame.
class SceneManager {
 public:
  // Throws std::runtime_error for a name that is not registered.
  static Task<> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
  static Task<> UnloadSceneAsync(Scene* scene);

  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  // Holds the objects kept across loads.
  static Scene& PersistentScene();
  // Where GameObject::Create puts a root object.
  static Scene* SceneForNewObjects();

  // Runs at step 7 of the frame.
  void ProcessPending();
  void DestroyAll();

  SceneManager();
  ~SceneManager();

 private:
  struct Operation;
  Scene* Build(const std::string& name);
  void UnloadNow(Scene* scene);

  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  int nextHandle_ = 1;
  std::vector<std::shared_ptr<Operation>> pending_;
};

}  // namespace engine
