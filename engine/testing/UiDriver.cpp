/*
 * Finds UI objects by path or shown text and plays pointer, key and text input into the running
 * App, a frame at a time. Taps, long presses and drags are built from Down, Move and Up, which
 * keep the fingers held in fingers_, pass the event to the input and then run one frame through
 * the step function. A press aimed at an object first goes through CheckReaches, so that a covered
 * target throws instead of pressing something else. The waits run frames until a condition or the
 * busy checks let them go, and throw UiDriverError when the frames run out.
 */
#include "engine/testing/UiDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {
namespace {

// The first part of the path names a root and the rest goes to that root's Find: "Root/A/B" looks
// up "Root", then "A/B" below it. Without a slash, substr takes the whole string and the root
// itself is the answer.
GameObject* FindInScene(Scene& scene, const std::string& path) {
  size_t slash = path.find('/');
  GameObject* root = scene.FindRoot(path.substr(0, slash));
  if (!root) return nullptr;
  return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
}

std::string Point(Vector2 p) {
  std::ostringstream out;
  out << "(" << p.x << ", " << p.y << ")";
  return out.str();
}

// A coordinate to a tenth, without a trailing ".0", so that golden files read plainly and
// do not change with the last bits of a float.
std::string Number(float value) {
  // 12.26 becomes 12.3, and 12.04 becomes 12.0 and then reads "12". A value such as -0.04 rounds
  // to negative zero, which compares equal to 0 and is replaced on the next line.
  double rounded = std::round(static_cast<double>(value) * 10) / 10;
  if (rounded == 0) rounded = 0;  // no "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", rounded);
  std::string s = text;
  if (s.ends_with(".0")) s.resize(s.size() - 2);
  return s;
}

// Escapes line breaks, quotes and backslashes, so that a label of several lines stays on its one
// line of the dump and its closing quote can be told from one in the text.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out + "\"";
}

// Empty text counts as blank. The unsigned char parameter matters: isspace is undefined for
// negative values, which bytes of UTF-8 text can be where char is signed.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Rectangles that merely touch do not overlap: for spans 0 to 10 and 10 to 20 the test is 10 > 10,
// which fails.
bool Overlaps(const Rect& a, const Rect& b) {
  return std::min(a.xMax(), b.xMax()) > std::max(a.xMin(), b.xMin()) &&
         std::min(a.yMax(), b.yMax()) > std::max(a.yMin(), b.yMin());
}

// The nearest active canvas at or above the object, the one that draws it.
const Canvas* DrawingCanvas(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (Canvas* c : o->GetComponents<Canvas>())
      if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

// True also promises that DrawingCanvas finds a canvas, which ShownLabels relies on when it
// dereferences the result.
bool Shown(const Label& label) {
  const GameObject& object = label.gameObject();
  if (!label.IsActiveAndEnabled() || !DrawingCanvas(object)) return false;
  if (Blank(label.GetParsedText())) return false;
  if (ResolveGroups(object).alpha * label.color.a <= 0) return false;
  const Rect rect = object.transform().WorldRect();
  if (rect.width <= 0 || rect.height <= 0) return false;
  if (!Overlaps(rect, Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))))
    return false;
  // The walk starts at the parent, so a mask on the label's own object is not asked. One active
  // mask without overlap is enough to hide the label.
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (auto* mask = o->GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled())
      if (!Overlaps(rect, o->transform().WorldRect())) return false;
  return true;
}

// The shown labels under the roots, in draw order: canvases by sorting order, then the order
// of the walk, as the event system ranks them the other way round.
std::vector<const Label*> ShownLabels(const std::vector<const GameObject*>& roots) {
  struct Entry {
    const Label* label;
    int order;
  };
  std::vector<Entry> entries;
  for (const GameObject* root : roots)
    for (Label* label : root->GetComponentsInChildren<Label>())
      if (Shown(*label)) entries.push_back({label, DrawingCanvas(label->gameObject())->EffectiveSortingOrder()});
  // The sort must be stable: labels of equal sorting order keep the order of the walk, which is
  // their draw order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  std::vector<const Label*> out;
  for (const Entry& e : entries) out.push_back(e.label);
  return out;
}

// The given root, or every root when it is null.
std::vector<const GameObject*> RootsOf(const GameObject* root, const std::vector<GameObject*>& all) {
  if (root) return {root};
  return {all.begin(), all.end()};
}

void Dump(const GameObject& object, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += object.name();
  // activeSelf is enough here, as the walk does not go below an inactive object. An inactive
  // ancestor above the dumped root does not show.
  if (!object.activeSelf()) {
    out += " (inactive)\n";
    return;
  }
  const Rect r = object.transform().WorldRect();
  out += " [" + Number(r.x) + " " + Number(r.y) + " " + Number(r.width) + " " + Number(r.height) + "]";
  if (auto* label = object.GetComponent<Label>()) out += " " + Quoted(label->GetParsedText());
  float alpha = ResolveGroups(object).alpha;
  if (auto* graphic = object.GetComponent<Graphic>()) alpha *= graphic->color.a;
  // The limit matches the two decimals printed: 0.99 is shown, while 0.996 would read "1.00" and
  // is left out.
  if (alpha < 0.995f) {
    char text[32];
    std::snprintf(text, sizeof text, " alpha %.2f", alpha);
    out += text;
  }
  out += "\n";
  for (auto& child : object.children()) Dump(*child, depth + 1, out);
}

}  // namespace

// Tries the reading with a scene name first, then the plain one, both from the top scene down, and
// the persistent scene last. With a scene "Menu" loaded, "Menu/Root" therefore gives that scene's
// Root before a root object called "Menu" with a child "Root". A path without a slash is not read
// as a scene name.
GameObject* UiDriver::Find(const std::string& path) {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (int i = SceneManager::sceneCount() - 1; i >= 0; --i) {
    Scene* s = SceneManager::GetSceneAt(i);
    if (s->name() == head && slash != std::string::npos)
      if (GameObject* g = FindInScene(*s, path.substr(slash + 1))) return g;
  }
  for (int i = SceneManager::sceneCount() - 1; i >= 0; --i)
    if (GameObject* g = FindInScene(*SceneManager::GetSceneAt(i), path)) return g;
  return FindInScene(SceneManager::PersistentScene(), path);
}

GameObject& UiDriver::Get(const std::string& path) {
  GameObject* g = Find(path);
  if (!g) throw UiDriverError("UiDriver: no object at '" + path + "'");
  return *g;
}

std::string UiDriver::PathOf(const GameObject& object) {
  Scene* scene = object.scene();
  return (scene ? scene->name() + "/" : std::string()) + object.Path();
}

Vector2 UiDriver::CenterOf(const GameObject& object) { return object.transform().WorldRect().center(); }

GameObject* UiDriver::HitAt(Vector2 p) { return App::Current().events().Raycast(p); }

// The order matters to ShownLabels: where sorting orders are equal, labels of a higher scene come
// after those of a lower one, and the persistent scene's come last.
std::vector<GameObject*> UiDriver::AllRoots() {
  std::vector<GameObject*> roots;
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    for (GameObject* root : SceneManager::GetSceneAt(i)->GetRootGameObjects()) roots.push_back(root);
  for (GameObject* root : SceneManager::PersistentScene().GetRootGameObjects()) roots.push_back(root);
  return roots;
}

std::vector<std::string> UiDriver::ShownTexts(const GameObject* root) {
  std::vector<std::string> texts;
  for (const Label* label : ShownLabels(RootsOf(root, AllRoots()))) texts.push_back(label->GetParsedText());
  return texts;
}

// The whole text must match, without rich-text tags; a part of it is not enough.
GameObject* UiDriver::FindByText(const std::string& text, const GameObject* root) {
  for (const Label* label : ShownLabels(RootsOf(root, AllRoots())))
    if (label->GetParsedText() == text) return &label->gameObject();
  return nullptr;
}

GameObject& UiDriver::GetByText(const std::string& text, const GameObject* root) {
  if (GameObject* g = FindByText(text, root)) return *g;
  std::string shown;
  for (const std::string& t : ShownTexts(root)) shown += (shown.empty() ? "" : ", ") + Quoted(t);
  throw UiDriverError("UiDriver: no shown label reads " + Quoted(text) + "; shown: " + (shown.empty() ? "none" : shown));
}

std::string UiDriver::DumpTree(const GameObject& root) {
  std::string out;
  Dump(root, 0, out);
  return out;
}

std::string UiDriver::ReadLabel(const std::string& path) {
  auto* label = Get(path).GetComponent<Label>();
  if (!label) throw UiDriverError("UiDriver: no label at '" + path + "'");
  return label->GetParsedText();
}

// A missing object answers false here, where Get would throw.
bool UiDriver::IsActive(const std::string& path) {
  GameObject* g = Find(path);
  return g && g->activeInHierarchy();
}

// The activity is checked first, so that the message gives this cause and not whatever lies at the
// point instead.
void UiDriver::CheckReaches(const GameObject& target, Vector2 p) {
  if (!target.activeInHierarchy())
    throw UiDriverError("UiDriver: cannot press '" + PathOf(target) + "': it is not active");
  GameObject* hit = HitAt(p);
  // A hit on a descendant counts, since a child graphic may lie in front of the target it belongs
  // to.
  if (hit && (hit == &target || hit->IsChildOf(target))) return;
  throw UiDriverError("UiDriver: a press on '" + PathOf(target) + "' at " + Point(p) + " lands on " +
                      (hit ? "'" + PathOf(*hit) + "'" : std::string("nothing")));
}

// The lowest id from 0 not in fingers_: with 0 and 2 down it gives 1. Down adds its finger to the
// map, so callers take the id once and keep it for the release.
int UiDriver::FreeFinger() const {
  int finger = 0;
  while (fingers_.count(finger)) ++finger;
  return finger;
}

void UiDriver::Tap(const std::string& path) { Tap(Get(path)); }

void UiDriver::Tap(const GameObject& target) {
  const int finger = FreeFinger();
  Down(finger, target);
  Up(finger);
}

void UiDriver::TapAt(Vector2 p) {
  const int finger = FreeFinger();
  Down(finger, p);
  Up(finger);
}

void UiDriver::LongPress(const std::string& path, double seconds) { LongPress(Get(path), seconds); }

void UiDriver::LongPress(const GameObject& target, double seconds) {
  const int finger = FreeFinger();
  Down(finger, target);
  // Read after Down has run its frame, so the hold counts from the frame of the press. With frames
  // of 0.1 s and 0.5 s asked, four frames are held and the release makes the fifth. The slack
  // keeps a sum that rounds to just under 0.5 from costing one more frame.
  const double pressed = Time::UnscaledTime();
  // The release comes a frame after the last hold, so that frame's time counts too (taken as
  // long as the last one).
  constexpr double kSlack = 1e-9;
  while (Time::UnscaledTime() - pressed + Time::UnscaledDeltaTime() < seconds - kSlack) Frame();
  Up(finger);
}

void UiDriver::Drag(Vector2 from, Vector2 to, int steps) {
  steps = std::max(steps, 2);
  const int finger = FreeFinger();
  Down(finger, from);
  // With 5 steps this moves to 1/5, 2/5, 3/5 and 4/5 of the way, and the release makes the fifth
  // movement. At least one Move comes before it, because steps is 2 or more.
  for (int i = 1; i < steps; ++i) Move(finger, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
  Up(finger, to);
}

// The double press is refused before anything changes. The point is stored so that Up without a
// point can release there.
void UiDriver::Down(int finger, Vector2 p) {
  if (fingers_.count(finger)) throw UiDriverError("UiDriver: finger " + std::to_string(finger) + " is already down");
  fingers_[finger] = p;
  App::Current().input().PointerDown(finger, p);
  Frame();
}

void UiDriver::Down(int finger, const GameObject& target) {
  const Vector2 p = CenterOf(target);
  // Checked before the press, so a target that is not reached leaves no finger down and no frame
  // run.
  CheckReaches(target, p);
  Down(finger, p);
}

void UiDriver::Move(int finger, Vector2 p) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) throw UiDriverError("UiDriver: finger " + std::to_string(finger) + " is not down");
  it->second = p;
  App::Current().input().PointerMove(finger, p);
  Frame();
}

void UiDriver::Up(int finger) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) throw UiDriverError("UiDriver: finger " + std::to_string(finger) + " is not down");
  // The point is passed by value, so it outlives the map entry that the other overload erases.
  Up(finger, it->second);
}

void UiDriver::Up(int finger, Vector2 p) {
  // The erase is both the check and the removal: it returns 0 for a finger that is not down. The
  // finger is free again before the frame runs.
  if (!fingers_.erase(finger)) throw UiDriverError("UiDriver: finger " + std::to_string(finger) + " is not down");
  App::Current().input().PointerUp(finger, p);
  Frame();
}

void UiDriver::Type(const std::string& path, const std::string& text) { Type(Get(path), text); }

void UiDriver::Type(const GameObject& field, const std::string& text) {
  Tap(field);
  // Asked here so that the error can name the object tapped; TypeText alone could only say that no
  // field has the typed text.
  if (!App::Current().input().text().active())
    throw UiDriverError("UiDriver: a tap on '" + PathOf(field) + "' gave no field the typed text");
  TypeText(text);
}

namespace {
// The common guard of typing, composing and keys; what completes the message, as in "cannot type".
TextInput& Focused(const char* what) {
  TextInput& input = App::Current().input().text();
  if (!input.active()) throw UiDriverError(std::string("UiDriver: cannot ") + what + ": no field has the typed text");
  return input;
}
}  // namespace

void UiDriver::TypeText(const std::string& text) {
  Focused("type").PushText(text);
  Frame();
}

void UiDriver::Compose(const std::string& text, int cursor, int selectionLength) {
  int characters = 0;
  // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
  // so the two bytes of "é" count as one. A negative cursor is then put after the last character.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  Focused("compose").PushComposition({text, cursor < 0 ? characters : cursor, selectionLength});
  Frame();
}

void UiDriver::PressKey(TextInput::Key key) {
  Focused("press a key").PushKey(key);
  Frame();
}

std::string UiDriver::Busy() const {
  std::string busy;
  for (const BusyCheck& check : busyChecks_)
    if (std::string what = check(); !what.empty()) busy += (busy.empty() ? "" : "; ") + what;
  return busy;
}

// The condition is asked before each frame, so one that already holds runs none, and asked once
// more after the loop. It must therefore stay true when asked again, and with maxFrames 0 it is
// still tested.
void UiDriver::WaitUntil(const std::function<bool()>& done, const std::string& what, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) Frame();
  if (!done()) throw UiDriverError("UiDriver: after " + std::to_string(maxFrames) + " frames, still waiting for " + what);
}

void UiDriver::WaitIdle(int maxFrames) {
  for (int i = 0; i < maxFrames && !Busy().empty(); ++i) Frame();
  // Asks the checks afresh, so that a screen that settled in the last frame passes and the message
  // names what is busy now.
  if (std::string busy = Busy(); !busy.empty())
    throw UiDriverError("UiDriver: after " + std::to_string(maxFrames) + " frames, still busy: " + busy);
}

void UiDriver::WaitForScene(const std::string& name, int maxFrames) {
  auto top = [] {
    const int n = SceneManager::sceneCount();
    return n > 0 ? SceneManager::GetSceneAt(n - 1)->name() : std::string();
  };
  // The busy checks are asked only once the right scene is on top, which is the last one in the
  // list.
  auto there = [&] { return top() == name && Busy().empty(); };
  for (int i = 0; i < maxFrames && !there(); ++i) Frame();
  if (there()) return;
  std::string scenes;
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    scenes += (i ? ", " : "") + SceneManager::GetSceneAt(i)->name();
  // If this is empty, the wait failed because another scene, or none, was on top, and the message
  // leaves the busy part out.
  std::string busy = Busy();
  throw UiDriverError("UiDriver: after " + std::to_string(maxFrames) + " frames, the scene " + name +
                      " is not the top one idle; loaded: " + (scenes.empty() ? "none" : scenes) +
                      (busy.empty() ? "" : "; busy: " + busy));
}

}  // namespace engine::testing
