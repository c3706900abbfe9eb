#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Hit {
  Graphic* graphic;
  int sortingOrder;
  int depth;
};

// A hook that throws is reported and counts as a miss: the pointer goes to what lies below.
bool HitTestPasses(const Graphic& graphic, Vector2 p) {
  bool valid = false;
  Guarded("hit test", [&] { valid = graphic.IsRaycastLocationValid(p); });
  return valid;
}

void Collect(GameObject& obj, Vector2 p, const Canvas* canvas, int& depth, std::vector<Hit>& hits) {
  if (!obj.activeInHierarchy()) return;
  if (auto* c = obj.GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) canvas = c;
  if (auto* mask = obj.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled())
    if (!obj.transform().ContainsWorldPoint(p)) return;
  if (canvas) {
    for (auto* g : obj.GetComponents<Graphic>()) {
      ++depth;
      if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
      if (!obj.transform().ContainsWorldPoint(p) || !HitTestPasses(*g, p)) continue;
      if (!ResolveGroups(obj).blocksRaycasts) continue;
      hits.push_back({g, canvas->EffectiveSortingOrder(), depth});
    }
  }
  for (auto& child : obj.children()) Collect(*child, p, canvas, depth, hits);
}

template <class H, class F>
GameObject* Execute(GameObject* target, F&& call) {
  if (!target) return nullptr;
  std::vector<H*> handlers;
  for (auto& c : target->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
  for (H* h : handlers) Guarded("pointer event", [&] { call(*h); });
  return handlers.empty() ? nullptr : target;
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
  GameObject* target = GetEventHandler<H>(start);
  return Execute<H>(target, std::forward<F>(call));
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 p) const {
  std::vector<Hit> hits;
  int depth = 0;
  auto visit = [&](Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) Collect(*root, p, nullptr, depth, hits);
  };
  for (int i = 0; i < SceneManager::sceneCount(); ++i) visit(*SceneManager::GetSceneAt(i));
  visit(SceneManager::PersistentScene());
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  std::vector<Graphic*> out;
  for (auto& h : hits) out.push_back(h.graphic);
  return out;
}

GameObject* EventSystem::Raycast(Vector2 p) const {
  auto all = RaycastAll(p);
  return all.empty() ? nullptr : &all.front()->gameObject();
}

void EventSystem::Process() {
  auto& touches = App::Current().input().touches();
  for (const Touch& t : touches) {
    auto& data = pointers_[t.fingerId];
    data.pointerId = t.fingerId;
    data.delta = t.deltaPosition;
    data.position = t.position;
    switch (t.phase) {
      case TouchPhase::Began: Press(data); break;
      case TouchPhase::Moved: Move(data); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        Release(data);
        pointers_.erase(t.fingerId);
        break;
    }
  }
}

void EventSystem::Press(PointerEventData& data) {
  PointerEventData fresh;
  fresh.pointerId = data.pointerId;
  fresh.position = data.position;
  fresh.pressPosition = data.position;
  fresh.pressTime = Time::UnscaledTime();
  data = fresh;
  GameObject* hit = Raycast(data.position);
  data.pointerCurrentRaycast = hit;
  data.eligibleForClick = true;
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(data); });
  if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
  data.pointerPress = press;
  data.pointerDrag = GetEventHandler<IDragHandler>(hit);
  ExecuteHierarchy<IInitializePotentialDragHandler>(hit, [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
  data.pointerCurrentRaycast = Raycast(data.position);
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging && Vector2::Distance(data.position, data.pressPosition) >= pixelDragThreshold) {
    Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    if (data.pointerPress.Get() != drag) {
      Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
    }
  }
  if (data.dragging) Execute<IDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
  GameObject* hit = Raycast(data.position);
  data.pointerCurrentRaycast = hit;
  if (GameObject* press = data.pointerPress.Get()) {
    Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data); });
    if (data.eligibleForClick && data.pointerPress.Get() == GetEventHandler<IPointerClickHandler>(hit))
      Execute<IPointerClickHandler>(data.pointerPress.Get(), [&](auto& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(data); });
}

}  // namespace engine
