/*
 * Turns the frame's touches into pointer events on objects. Process keeps one PointerEventData per
 * finger from press to release and hands it to Press, Move or Release. Each of these raycasts at
 * the finger's position: Collect walks the scenes for graphics under the point, and RaycastAll
 * sorts them topmost first. The objects chosen at the press receive the later drag and release
 * events, wherever the finger has moved. Handlers run guarded, so one that throws doesn't stop the
 * rest.
 */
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

// What an object passes down to its children in the walk.
struct Above {
  const RectTransform::Layout* layout = nullptr;  // null at a root
  const Canvas* canvas = nullptr;                 // the nearest active canvas
  bool anyCanvas = false;                         // a canvas of any state (no root canvas below)
  bool blocks = true;                             // the canvas groups let raycasts be blocked
};

// The first component of the role that is not being destroyed, as GetComponent<T> finds it.
template <class T>
T* FirstWithRole(const GameObject& obj, Component::Role role) {
  // Roles are flags set by the component classes, so testing them avoids a dynamic_cast per
  // component in the walk; the static_cast relies on the role matching T.
  for (auto& c : obj.components())
    if ((c->roles() & role) && !c->IsPendingDestroy()) return static_cast<T*>(c.get());
  return nullptr;
}

// One walk of the tree that hands each object its parent's layout, canvas and canvas groups,
// instead of working each out again up the tree for every graphic. A subtree outside an active
// mask is skipped, and graphics under groups that let raycasts through are not tested. Hits
// come in the order of the walk, as the depth-first walk numbers them.
void Collect(GameObject& obj, Vector2 p, const Above& above, int& depth, std::vector<Hit>& hits) {
  if (!obj.activeInHierarchy()) return;
  const unsigned char roles = obj.componentRoles();
  Above here = above;
  const Canvas* ownCanvas = roles & Component::kCanvasRole ? FirstWithRole<Canvas>(obj, Component::kCanvasRole) : nullptr;
  // A disabled canvas leaves the parent's canvas in force for sorting.
  if (ownCanvas && ownCanvas->IsActiveAndEnabled()) here.canvas = ownCanvas;
  // Only a canvas with no other above it, whatever their state, lays out its object as the
  // screen's root. This agrees with isRootCanvas, which also counts disabled canvases.
  const bool drives = ownCanvas && !above.anyCanvas && ownCanvas->renderMode != RenderMode::WorldSpace;
  here.anyCanvas = above.anyCanvas || ownCanvas;
  const RectTransform::Layout layout = obj.transform().LayoutUnder(above.layout, drives ? ownCanvas : nullptr);
  here.layout = &layout;
  if (roles & Component::kMaskRole)
    if (auto* mask = FirstWithRole<RectMask2D>(obj, Component::kMaskRole); mask && mask->IsActiveAndEnabled())
      if (!layout.Contains(p)) return;
  if (roles & Component::kGroupRole) {
    bool own = true, ignoreParents = false;
    for (auto& c : obj.components()) {
      if (!(c->roles() & Component::kGroupRole) || c->IsPendingDestroy() || !c->IsActiveAndEnabled()) continue;
      auto& group = static_cast<const CanvasGroup&>(*c);
      own = own && group.blocksRaycasts;
      ignoreParents = ignoreParents || group.ignoreParentGroups;
    }
    // The same rule as ResolveGroups, carried downwards: if the parents let raycasts through but
    // an enabled group here blocks them and ignores its parents, graphics below are tested again.
    here.blocks = own && (ignoreParents || above.blocks);
  }
  if (here.canvas && (roles & Component::kGraphicRole)) {
    auto& components = obj.components();
    const size_t count = components.size();
    // The hit test hook can change the component list while it is walked. The index is checked
    // against the current size, and components added meanwhile are not visited.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
      Component& c = *components[i];
      if (!(c.roles() & Component::kGraphicRole) || c.IsPendingDestroy()) continue;
      auto& g = static_cast<Graphic&>(c);
      // Counted before the tests, so the number reflects the place in the walk and not whether the
      // graphic can be hit.
      ++depth;
      if (!g.raycastTarget || !here.blocks || !g.IsActiveAndEnabled()) continue;
      // The rectangle is tested first, so the hook runs only for graphics under the point.
      if (!layout.Contains(p) || !HitTestPasses(g, p)) continue;
      hits.push_back({&g, here.canvas->EffectiveSortingOrder(), depth});
    }
  }
  auto& children = obj.children();
  for (size_t i = 0; i < children.size(); ++i) Collect(*children[i], p, here, depth, hits);
}

template <class H, class F>
GameObject* Execute(GameObject* target, F&& call) {
  if (!target) return nullptr;
  // Gathered before any is called, so a component added by a handler doesn't get this event. The
  // target is returned if it had an active handler, even one that threw; null tells Press to look
  // for another.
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
  // One count runs through all scenes, with the persistent scene last, so at equal sorting order
  // its graphics come out on top.
  int depth = 0;
  auto visit = [&](Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) Collect(*root, p, Above{}, depth, hits);
  };
  for (int i = 0; i < SceneManager::sceneCount(); ++i) visit(*SceneManager::GetSceneAt(i));
  visit(SceneManager::PersistentScene());
  // Higher sorting order first, then later in the walk: (order 0, depth 5), (0, 7), (10, 2) come
  // out as (10, 2), (0, 7), (0, 5).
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
        // data refers to this entry, so it is erased only after Release has finished with it.
        pointers_.erase(t.fingerId);
        break;
    }
  }
}

void EventSystem::Press(PointerEventData& data) {
  // Starts from a blank record, so no press target, drag or click state is left from an earlier
  // touch with the same finger id.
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
  // An object that handles only clicks still becomes the pressed object, which Release needs for
  // the click.
  if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
  data.pointerPress = press;
  // May differ from the pressed object, as with a button inside a scrolling list.
  data.pointerDrag = GetEventHandler<IDragHandler>(hit);
  ExecuteHierarchy<IInitializePotentialDragHandler>(hit, [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
  data.pointerCurrentRaycast = Raycast(data.position);
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  // Measured from the press position, not per move: with a threshold of 10, two moves of 6 in one
  // direction start the drag at 12.
  if (!data.dragging && Vector2::Distance(data.position, data.pressPosition) >= pixelDragThreshold) {
    Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data); });
    // Set after the begin handlers, which therefore still see dragging as false.
    data.dragging = true;
    // When another object takes over the drag, the pressed one gets its pointer up now and loses
    // the click. An object that handles both stays eligible for the click.
    if (data.pointerPress.Get() != drag) {
      Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
    }
  }
  // pointerDrag is read again because a begin handler may have ended that object. The move that
  // starts a drag also sends its first OnDrag.
  if (data.dragging) Execute<IDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
  GameObject* hit = Raycast(data.position);
  data.pointerCurrentRaycast = hit;
  if (GameObject* press = data.pointerPress.Get()) {
    Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data); });
    // A click needs the finger to come up over the object that was pressed. pointerPress is read
    // again since the up handlers have just run.
    if (data.eligibleForClick && data.pointerPress.Get() == GetEventHandler<IPointerClickHandler>(hit))
      Execute<IPointerClickHandler>(data.pointerPress.Get(), [&](auto& h) { h.OnPointerClick(data); });
  }
  // Comes last, so up and click handlers still see dragging as true.
  if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(data); });
}

}  // namespace engine
