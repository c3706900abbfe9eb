/*
 * Builds and edits the tree of objects, in which a parent's child list or a scene's root list
 * holds the owning pointer. Creation links an object into its list before adding its transform,
 * because adding a component registers it and hands it to RunAwake. Activity is cached: a change
 * first refreshes the flags below, then sends OnEnable or OnDisable down the tree. Destroy only
 * marks and queues, while DestroyImmediate runs the hooks, detaches the object and frees it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  MarkDead();
  children_.clear();
  // The App keeps raw pointers to components, so each is unregistered before it is freed.
  if (App::Exists())
    for (auto& c : components_) App::Current().Unregister(*c);
  components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  if (!parent) {
    Scene* scene = SceneManager::SceneForNewObjects();
    if (!scene) throw std::logic_error("GameObject::Create: no scene to create '" + name + "' in");
    return CreateIn(*scene, std::move(name));
  }
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject& g = *owned;
  g.parent_ = parent;
  // Taken from the parent before the transform is added, since Attach copies this flag into the
  // component.
  g.activeInHierarchy_ = parent->activeInHierarchy_;
  parent->children_.push_back(std::move(owned));
  g.transform_ = &g.AddComponent<RectTransform>();
  return g;
}

GameObject& GameObject::CreateIn(Scene& scene, std::string name) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject& g = *owned;
  g.rootScene_ = &scene;
  scene.roots_.push_back(std::move(owned));
  g.transform_ = &g.AddComponent<RectTransform>();
  return g;
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->rootScene_;
}

void GameObject::RefreshActiveInHierarchy() {
  bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (auto& c : components_) c->objectActive_ = active;
  // A child switched off by itself is inactive whatever its ancestors do, so its subtree already
  // holds the right value.
  for (auto& child : children_)
    if (child->activeSelf_) child->RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Owner and active flag are set before registration and waking, because an Awake hook may
  // already use them.
  c.gameObject_ = this;
  c.objectActive_ = activeInHierarchy_;
  roles_ |= c.roles_;
  components_.push_back(std::move(component));
  App::Current().Register(c);
  App::Current().RunAwake(c);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  bool was = activeInHierarchy();
  activeSelf_ = value;
  RefreshActiveInHierarchy();
  if (was != activeInHierarchy()) PropagateActivation(!was);
}

void GameObject::PropagateActivation(bool becameActive) {
  // A copy, because a hook may add components and so invalidate iterators over the real list.
  std::vector<Component*> comps;
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed_) continue;
    if (becameActive) {
      if (!c->awoken_) {
        App::Current().RunAwake(*c);
      } else if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
        c->enabledCalled_ = true;
        Guarded("OnEnable", [&] { c->OnEnable(); });
      }
    } else if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      Guarded("OnDisable", [&] { c->OnDisable(); });
    }
  }
  // Handles rather than pointers: a hook in one child may free a sibling with DestroyImmediate.
  std::vector<Ref<GameObject>> kids;
  for (auto& child : children_) kids.emplace_back(*child);
  for (auto& k : kids)
    if (k && k->activeSelf_) k->PropagateActivation(becameActive);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() const {
  if (parent_) return parent_->children_;
  return rootScene_->roots_;
}

// Leaves the object with neither parent nor root scene, so the caller must link it again before
// anything asks for its owner list.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = OwnerList();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  // Moved out first, so that the erase removes an empty slot and does not delete the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  rootScene_ = nullptr;
  return owned;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // Checked before anything moves: a cycle would cut the subtree off from its scene and make the
  // walks up the parents endless.
  if (newParent == this || (newParent && newParent->IsChildOf(*this)))
    throw std::logic_error("GameObject::SetParent: '" + name_ + "' cannot become its own descendant");
  RectTransform::Pose pose = transform_->GetWorldPose();
  // Read before Detach, which clears the links that lead to the scene.
  Scene* ownScene = scene();
  bool was = activeInHierarchy();
  auto owned = Detach();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(owned));
  } else {
    rootScene_ = ownScene;
    ownScene->roots_.push_back(std::move(owned));
  }
  RefreshActiveInHierarchy();
  if (worldPositionStays) transform_->SetWorldPose(pose);
  if (was != activeInHierarchy()) PropagateActivation(!was);
}

int GameObject::GetSiblingIndex() const {
  auto& list = OwnerList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = OwnerList();
  int from = GetSiblingIndex();
  // The index is the place in the finished list: moving A to 2 in A, B, C, D gives B, C, A, D.
  // There, -5 becomes 0 and 99 becomes 3.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(OwnerList().size()) - 1); }

// Among children of the same name the first in sibling order wins.
GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// An empty path gives this object itself. For "a/b" the first pass finds a and leaves "b"; a
// trailing slash leaves nothing more to look up.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    current = current->FindChild(part);
    if (!current) return nullptr;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

// Every OnDisable on this object comes before its first OnDestroy, and its own hooks come before
// those of its children.
void GameObject::RunDestroyHooks() {
  // Indexes, not iterators: a hook may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      Guarded("OnDisable", [&] { c->OnDisable(); });
    }
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->awoken_ && !c->destroyed_) {
      c->destroyed_ = true;
      Guarded("OnDestroy", [&] { c->OnDestroy(); });
    }
    // A component that never awoke gets no OnDestroy but is marked too, so PropagateActivation
    // passes over it.
    c->destroyed_ = true;
  }
  std::vector<Ref<GameObject>> kids;
  for (auto& child : children_) kids.emplace_back(*child);
  for (auto& k : kids)
    if (k) k->RunDestroyHooks();
}

void GameObject::ForgetComponent(Component& component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &component; });
  if (it == components_.end()) return;
  App::Current().Unregister(component);
  components_.erase(it);
  // Rebuilt from the components left, since another one may carry the same role.
  roles_ = 0;
  for (auto& c : components_) roles_ |= c->roles_;
}

void Destroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  App::Current().QueueDestroy(object);
}

void Destroy(Component& component) {
  if (component.pendingDestroy_) return;
  // Freeing the transform alone would leave transform_ dangling in a living object.
  if (&component == static_cast<Component*>(&component.gameObject().transform()))
    throw std::logic_error("Destroy: a transform goes only with its object");
  component.pendingDestroy_ = true;
  App::Current().QueueDestroy(component);
}

void DestroyImmediate(GameObject& object) {
  Ref<GameObject> self(object);
  object.pendingDestroy_ = true;
  object.RunDestroyHooks();
  // A destroy hook may itself have freed the object, and then nothing is left to detach.
  if (!self) return;
  auto owned = object.Detach();
  owned->RefreshActiveInHierarchy();
  owned.reset();
}

void DontDestroyOnLoad(GameObject& object) {
  // Only roots sit in a scene's list, so a nested object takes its whole tree along.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  Scene& persistent = SceneManager::PersistentScene();
  if (root->rootScene_ == &persistent) return;
  auto owned = root->Detach();
  root->rootScene_ = &persistent;
  persistent.roots_.push_back(std::move(owned));
}

}  // namespace engine
