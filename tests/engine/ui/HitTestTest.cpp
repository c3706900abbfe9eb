/*
 * Checks the event system's raycast against a slow reference walk of the object tree.
 * PlainRaycastAll recomputes everything from the tree on each call, and the random test compares
 * its list with EventSystem's after rounds of random edits. The fixture grows the trees, mutates
 * them and picks the points to probe, all drawing from one seeded generator, so the order of draws
 * decides what a seed builds. Two fixed scenes then pin down cases with known answers: components
 * replaced within a frame, and graphics under a group that lets raycasts through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// The reference: every object asks for its canvas, mask, groups and transform on its own, up
// the tree, the plain way.
struct PlainHit {
  Graphic* graphic;
  int sortingOrder;
  int depth;
};

// Walks from the object up to its root, so one inactive ancestor is enough to rule it out.
// PlainCollect repeats this for each object rather than passing the state down.
bool ActiveUpTheTree(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

// Visits a subtree in pre-order. The canvas is passed by value, so a nested canvas applies to its
// own subtree and not to later siblings, while depth is a reference and keeps counting across
// siblings and roots. A parent therefore has a lower depth than its children, and an earlier
// sibling a lower one than a later sibling.
void PlainCollect(GameObject& obj, Vector2 p, const Canvas* canvas, int& depth, std::vector<PlainHit>& hits) {
  if (!ActiveUpTheTree(obj)) return;
  if (auto* c = obj.GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) canvas = c;
  // Returning here drops the whole subtree, including graphics on the mask's own object. A mask
  // that is switched off clips nothing.
  if (auto* mask = obj.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled())
    if (!obj.transform().ContainsWorldPoint(p)) return;
  if (canvas) {
    for (auto* g : obj.GetComponents<Graphic>()) {
      // Counted before the filters, so a graphic's depth doesn't depend on which others can be
      // hit. Only the relative order matters to the sort.
      ++depth;
      if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
      // An exception from IsRaycastLocationValid isn't caught here, so this reference suits only
      // graphics whose hit test doesn't throw.
      if (!obj.transform().ContainsWorldPoint(p) || !g->IsRaycastLocationValid(p)) continue;
      if (!ResolveGroups(obj).blocksRaycasts) continue;
      hits.push_back({g, canvas->EffectiveSortingOrder(), depth});
    }
  }
  for (auto& child : obj.children()) PlainCollect(*child, p, canvas, depth, hits);
}

// Shares a single depth counter between the loaded scenes and the persistent scene, which is
// visited last and so wins ties in sorting order. The result runs from topmost to lowest: with
// orders 3 and 1 the graphic of order 3 comes first whatever its depth, and within one order the
// greater depth leads.
std::vector<Graphic*> PlainRaycastAll(Vector2 p) {
  std::vector<PlainHit> hits;
  int depth = 0;
  auto visit = [&](Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) PlainCollect(*root, p, nullptr, depth, hits);
  };
  for (int i = 0; i < SceneManager::sceneCount(); ++i) visit(*SceneManager::GetSceneAt(i));
  visit(SceneManager::PersistentScene());
  std::stable_sort(hits.begin(), hits.end(), [](const PlainHit& a, const PlainHit& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  std::vector<Graphic*> out;
  for (auto& h : hits) out.push_back(h.graphic);
  return out;
}

// A graphic that takes the pointer only on the left half of the screen.
struct LeftHalf : Image {
  bool IsRaycastLocationValid(Vector2 p) const override { return p.x < 540; }
};

class HitTestTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadEmptyScene();
  }

  // Gives 0 to n - 1. n must be above zero, since the remainder by zero is undefined.
  int Pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
  // The distribution's algorithm is left to the standard library, so the same seed can build
  // different trees on another toolchain.
  float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
  bool OneIn(int n) { return Pick(n) == 0; }

  // Gives a transform random values that include awkward ones: negative size deltas, mirrored x
  // scales and, one time in eight, a scale of zero.
  void Shake(RectTransform& t) {
    static constexpr float kAnchors[] = {0, 0, 0.25f, 0.5f, 0.5f, 1, 1};
    auto anchor = [&] { return kAnchors[Pick(7)]; };
    t.anchorMin = {anchor(), anchor()};
    // Half the time both anchors coincide. Otherwise the maximum is raised to at least the minimum
    // on each axis: a minimum of 0.5 with a draw of 0.25 stays at 0.5.
    t.anchorMax = OneIn(2) ? t.anchorMin : Vector2{std::max(t.anchorMin.x, anchor()), std::max(t.anchorMin.y, anchor())};
    t.pivot = {Between(0, 1), Between(0, 1)};
    t.sizeDelta = {Between(-50, 500), Between(-50, 500)};
    t.anchoredPosition = {Between(-300, 300), Between(-300, 300)};
    t.localRotation = OneIn(4) ? Between(-180, 180) : 0;
    t.localScale = OneIn(8) ? Vector3{0, 0, 1} : Vector3{OneIn(6) ? -1.0f : Between(0.5f, 1.5f), Between(0.5f, 1.5f), 1};
  }

  // Adds one random component. Images take three of the nine draws, which keeps enough graphics in
  // the tree to be hit.
  void AddSomething(GameObject& o) {
    switch (Pick(9)) {
      case 0:
      case 1:
      case 2: o.AddComponent<Image>().raycastTarget = !OneIn(5); break;
      case 3: o.AddComponent<LeftHalf>(); break;
      case 4: o.AddComponent<Label>(); break;
      case 5: {
        auto& c = o.AddComponent<Canvas>();
        // Gives -1 to 2, so canvases often tie with each other and the depth has to decide.
        c.sortingOrder = Pick(4) - 1;
        c.overrideSorting = OneIn(2);
        if (OneIn(6)) c.renderMode = RenderMode::WorldSpace;
        break;
      }
      case 6: o.AddComponent<RectMask2D>(); break;
      case 7:
      case 8: {
        auto& g = o.AddComponent<CanvasGroup>();
        g.blocksRaycasts = !OneIn(3);
        g.ignoreParentGroups = OneIn(3);
        break;
      }
    }
  }

  // Builds a random subtree and returns its top object. Levels run from 0 to 5, with up to five
  // children per object on the first two levels and up to three on the next three, so the
  // recursion ends at level 5.
  GameObject& Grow(GameObject* parent, int level) {
    auto& o = parent ? GameObject::Create("n", parent) : GameObject::Create("root");
    Shake(o.transform());
    if (!parent) o.transform().Stretch();
    for (int i = Pick(3); i > 0; --i) AddSomething(o);
    if (OneIn(12)) o.SetActive(false);
    if (level < 5)
      for (int i = Pick(level < 2 ? 6 : 4); i > 0; --i) Grow(&o, level + 1);
    return o;
  }

  // Two screen canvases (one scaled), a world-space one, a switched-off one and a plain root.
  void BuildScene() {
    for (int r = 0; r < 5; ++r) {
      auto& root = Grow(nullptr, 0);
      // The last root gets no canvas here, so its graphics count only beneath a canvas that
      // AddSomething happened to place.
      if (r == 4) continue;
      auto& canvas = root.AddComponent<Canvas>();
      canvas.sortingOrder = r;
      if (r == 1) root.AddComponent<CanvasScaler>().referenceResolution = {720, 1280};
      if (r == 2) canvas.renderMode = RenderMode::WorldSpace;
      if (r == 3) canvas.SetEnabled(false);
    }
  }

  // Lists the active scene's objects in pre-order. The lambda receives itself as a parameter in
  // order to recurse, and needs the written return type because it calls itself before one could
  // be deduced.
  std::vector<GameObject*> Objects() const {
    std::vector<GameObject*> out;
    auto add = [&](auto& self, GameObject& o) -> void {
      out.push_back(&o);
      for (auto& c : o.children()) self(self, *c);
    };
    for (GameObject* r : SceneManager::GetActiveScene()->GetRootGameObjects()) add(add, *r);
    return out;
  }

  // Makes one random change to one random object and remembers the object for Probes. It destroys
  // components but no objects, so the list it picks from can't run empty between BuildScene and
  // the cleanup.
  void Mutate() {
    auto objects = Objects();
    GameObject& o = *objects[Pick(static_cast<int>(objects.size()))];
    touched.emplace_back(o);
    auto& components = o.components();
    // The draw starts at index 1, so the first component is never switched off or destroyed: with
    // four components it gives 1 to 3. The size check also keeps Pick from being called with zero.
    Component* some = components.size() > 1 ? components[1 + Pick(static_cast<int>(components.size()) - 1)].get() : nullptr;
    switch (Pick(13)) {
      case 0: {
        GameObject& to = *objects[Pick(static_cast<int>(objects.size()))];
        bool toRoot = OneIn(5), stays = OneIn(2);
        // An object can't go under itself or one of its descendants, as that would make a cycle.
        if (&to != &o && !to.IsChildOf(o)) o.SetParent(toRoot ? nullptr : &to, stays);
        break;
      }
      case 1: o.SetActive(!o.activeSelf()); break;
      case 2:
        if (some) some->SetEnabled(!some->enabled());
        break;
      case 3: AddSomething(o); break;
      case 4:
        if (some) Destroy(*some);
        break;
      case 5: Shake(o.transform()); break;
      case 6: o.transform().localRotation += Between(-45, 45); break;
      case 7: o.transform().SetSize({Between(0, 600), Between(0, 600)}); break;
      case 8: o.SetSiblingIndex(Pick(4)); break;
      case 9:
        if (auto* c = o.GetComponent<Canvas>()) {
          c->sortingOrder = Pick(4) - 1;
          c->overrideSorting = !c->overrideSorting;
        }
        break;
      case 10:
        if (auto* g = o.GetComponent<CanvasGroup>()) {
          g->blocksRaycasts = !g->blocksRaycasts;
          if (OneIn(2)) g->ignoreParentGroups = !g->ignoreParentGroups;
        }
        break;
      case 11:
        if (auto* g = o.GetComponent<Graphic>()) g->raycastTarget = !g->raycastTarget;
        break;
      case 12:  // a canvas or a mask replaced: the one going stays first until the frame ends
        if (auto* c = o.GetComponent<Canvas>()) {
          Destroy(*c);
          auto& fresh = o.AddComponent<Canvas>();
          // The old canvas can still be read after Destroy, because it lives until the frame ends.
          fresh.sortingOrder = c->sortingOrder + 1;
          fresh.overrideSorting = true;
        } else if (auto* m = o.GetComponent<RectMask2D>()) {
          Destroy(*m);
          o.AddComponent<RectMask2D>().SetEnabled(!m->enabled());
        } else if (auto* g = o.GetComponent<CanvasGroup>()) {
          Destroy(*g);
          o.AddComponent<CanvasGroup>().blocksRaycasts = !g->blocksRaycasts;
        } else {
          AddSomething(o);
        }
        break;
    }
  }

  // Points all over the screen, and the corners and centres of objects (where edges meet),
  // above all of those that changed last.
  std::vector<Vector2> Probes() {
    std::vector<Vector2> points;
    for (int i = 0; i < 30; ++i) points.push_back({Between(-20, 1100), Between(-20, 1940)});
    std::vector<GameObject*> near;
    // Empties the list while reading it, so each change gets its extra probes once. The check
    // drops references whose object is gone, such as those left from the previous seed.
    for (auto& t : std::exchange(touched, {}))
      if (t) near.push_back(t.Get());
    auto objects = Objects();
    for (int i = 0; i < 12; ++i) near.push_back(objects[Pick(static_cast<int>(objects.size()))]);
    // Each object gives three points: a corner, its position and a point on its diagonal. With the
    // 30 random points and 12 random objects that makes at least 66 probes a round.
    for (GameObject* o : near) {
      auto corners = o->transform().GetWorldCorners();
      points.push_back(corners[Pick(4)].xy());
      points.push_back(o->transform().position().xy());
      points.push_back(Vector3::Lerp(corners[0], corners[2], Between(0, 1)).xy());
    }
    return points;
  }

  std::mt19937 rng;
  std::vector<Ref<GameObject>> touched;
};

TEST_F(HitTestTest, RandomTreesHitInThePlainWalksOrder) {
  size_t hits = 0, stacked = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    rng.seed(seed);
    BuildScene();
    for (int round = 0; round < 15; ++round) {
      for (Vector2 p : Probes()) {
        auto expected = PlainRaycastAll(p);
        // Stops at the first mismatch and prints the seed, round and point needed to find it
        // again.
        ASSERT_EQ(app().events().RaycastAll(p), expected) << "seed " << seed << " round " << round << " at " << p.x
                                                          << "," << p.y;
        hits += expected.size();
        stacked += expected.size() > 1;
      }
      for (int i = Pick(6) + 1; i > 0; --i) Mutate();
      // Most rounds go on without a frame, so raycasts also run while destroyed components are
      // still attached.
      if (OneIn(3)) Step();
    }
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects()) Destroy(*root);
    // Lets the destroyed roots go before the next seed builds its own.
    Step();
  }
  // Two empty lists compare equal, so without these floors the test could pass while hitting
  // nothing.
  EXPECT_GT(hits, 2000u) << "the trees are hit often enough to mean something";
  EXPECT_GT(stacked, 500u) << "and often with several graphics stacked";
}

// Each replacement is checked before any Step, while the old component is still on the object. The
// last check repeats the query after the frame has removed it.
TEST_F(HitTestTest, AComponentBeingDestroyedGivesWayToTheNextOfItsKind) {
  auto& low = GameObject::Create("Low");
  low.AddComponent<Canvas>();
  auto& panel = GameObject::Create("Panel", &low);
  panel.transform().sizeDelta = {400, 400};
  auto& panelImage = panel.AddComponent<Image>();
  auto& clip = GameObject::Create("Clip", &low);
  clip.transform().anchoredPosition = {-300, 0};
  clip.transform().sizeDelta = {100, 100};
  auto& clipMask = clip.AddComponent<RectMask2D>();
  auto& big = GameObject::Create("Big", &clip);
  // Centred on x = 240, it reaches from -760 to 1240 and covers the probed point, while its mask
  // spans only 190 to 290. It can be hit only once the mask is off.
  big.transform().sizeDelta = {2000, 2000};
  auto& bigImage = big.AddComponent<Image>();
  auto& high = GameObject::Create("High");
  high.AddComponent<Canvas>().sortingOrder = 3;
  auto& top = GameObject::Create("Top", &high);
  top.transform().sizeDelta = {200, 200};
  auto& topImage = top.AddComponent<Image>();
  auto& panelCanvas = panel.AddComponent<Canvas>();
  panelCanvas.overrideSorting = true;
  panelCanvas.sortingOrder = 5;
  auto& group = panel.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  const Vector2 at{540, 960};
  using Hits = std::vector<Graphic*>;
  // The panel's canvas sorts highest at 5, but its group lets the pointer through, and the big
  // image is clipped, which leaves the top one.
  ASSERT_EQ(app().events().RaycastAll(at), (Hits{&topImage}));

  Destroy(group);
  panel.AddComponent<CanvasGroup>();
  EXPECT_EQ(app().events().RaycastAll(at), (Hits{&panelImage, &topImage})) << "the new group blocks";
  Destroy(panelCanvas);
  auto& lower = panel.AddComponent<Canvas>();
  lower.overrideSorting = true;
  lower.sortingOrder = 1;
  EXPECT_EQ(app().events().RaycastAll(at), (Hits{&topImage, &panelImage})) << "the new canvas sorts below";
  Destroy(clipMask);
  clip.AddComponent<RectMask2D>().SetEnabled(false);
  EXPECT_EQ(app().events().RaycastAll(at), (Hits{&topImage, &panelImage, &bigImage})) << "the new mask is off";
  EXPECT_EQ(app().events().RaycastAll(at), PlainRaycastAll(at));
  Step();
  EXPECT_EQ(app().events().RaycastAll(at), (Hits{&topImage, &panelImage, &bigImage}));
}

struct CountingHitTest : Image {
  // Mutable because the hit test is a const method.
  mutable int asked = 0;
  bool IsRaycastLocationValid(Vector2) const override {
    ++asked;
    throw std::runtime_error("bad shape");
  }
};

TEST_F(HitTestTest, GraphicsUnderAGroupThatLetsRaycastsThroughAreNotAsked) {
  auto& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  auto& panel = GameObject::Create("Panel", &canvas);
  panel.transform().Stretch();
  auto& group = panel.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  auto& cover = GameObject::Create("Cover", &panel);
  cover.transform().Stretch();
  auto& shape = cover.AddComponent<CountingHitTest>();
  auto& inner = GameObject::Create("Inner", &panel);
  inner.transform().Stretch();
  inner.AddComponent<CanvasGroup>().ignoreParentGroups = true;
  auto& image = inner.AddComponent<Image>();
  EXPECT_EQ(app().events().RaycastAll({540, 960}), std::vector<Graphic*>{&image})
      << "a group that ignores its parents takes the pointer again";
  EXPECT_EQ(shape.asked, 0);
  EXPECT_TRUE(reportedExceptions().empty());
  // Now the cover is asked once and throws, yet the raycast still returns the image.
  group.blocksRaycasts = true;
  EXPECT_EQ(app().events().RaycastAll({540, 960}), std::vector<Graphic*>{&image});
  EXPECT_EQ(shape.asked, 1);
}

}  // namespace
