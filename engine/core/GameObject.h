#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class RectTransform;

// A node of the scene tree. Owns its children and components; its RectTransform is
// always its first component.
class GameObject : public Object {
 public:
  // Creates an object under parent, or at the root of the scene being built
  // (else the active scene) when parent is null.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  static GameObject& CreateIn(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  RectTransform& transform() const { return *transform_; }
  Scene* scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  GameObject* parent() const { return parent_; }
  // Moves this object under newParent (null: to the root of its scene), as the last
  // child. worldPositionStays keeps its world position, rotation and scale.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject& GetChild(int index) const { return *children_.at(index); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject& ancestor) const;

  // Finds a descendant by a path of names separated by '/'.
  GameObject* Find(std::string_view path) const;
  // The child with that name, or null.
  GameObject* FindChild(std::string_view name) const;
  // The path from the scene root, names joined by '/'.
  std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    owned->frameHooks_ = Component::FrameHooksOf<T>();
    Attach(std::move(owned));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (c->pendingDestroy_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The roles of its components, destroyed ones included until they are gone.
  unsigned char componentRoles() const { return roles_; }

  bool IsPendingDestroy() const { return pendingDestroy_; }

 private:
  friend class App;
  friend class Scene;
  friend class SceneManager;
  friend class Component;
  friend void Destroy(GameObject&);
  friend void Destroy(Component&);
  friend void DestroyImmediate(GameObject&);
  friend void DontDestroyOnLoad(GameObject&);

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren(out, includeInactive);
  }
  // The list that owns this object: its parent's children or its scene's roots.
  std::vector<std::unique_ptr<GameObject>>& OwnerList() const;
  std::unique_ptr<GameObject> Detach();
  void PropagateActivation(bool becameActive);
  // Brings activeInHierarchy up to date here and below, after activeSelf or the parent changed.
  void RefreshActiveInHierarchy();
  void RunDestroyHooks();
  void ForgetComponent(Component& component);

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // this and every ancestor active
  bool pendingDestroy_ = false;
  unsigned char roles_ = 0;
  GameObject* parent_ = nullptr;
  Scene* rootScene_ = nullptr;  // set on root objects only
  RectTransform* transform_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }

// Deferred to the end of the frame; hooks OnDisable and OnDestroy run then.
void Destroy(GameObject& object);
void Destroy(Component& component);
template <class T>
void Destroy(const Ref<T>& ref) {
  if (T* p = ref.Get()) Destroy(*p);
}
// At once; scene unloading uses it.
void DestroyImmediate(GameObject& object);
// Moves a root object to the persistent scene, which no scene change unloads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
