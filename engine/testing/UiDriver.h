#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/TextInput.h"

namespace engine::testing {

// What the driver throws when the screen does not let it do what the test asks: a tap that
// lands on something else, a wait that never ends, an object that is not there. The test
// stops there, with the message.
class UiDriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Drives the UI through the real input path, as a player would: finds objects by path or by
// the text they show, taps, holds and drags them with one finger or several, waits for the
// screen to settle, and reads what it shows.
//
// It knows nothing of the game. What keeps a screen busy (a scene change, an input blocker, a
// popup animating) is told to it by busy checks, which the game's test support adds.
class UiDriver {
 public:
  // Names what keeps the screen busy ("the scene loader is changing scenes"), or is empty.
  using BusyCheck = std::function<std::string()>;
  static constexpr int kMaxWaitFrames = 600;

  // step runs one frame.
  explicit UiDriver(std::function<void()> step) : step_(std::move(step)) {}
  void AddBusyCheck(BusyCheck check) { busyChecks_.push_back(std::move(check)); }

  // "Scene/Root/Child" in a loaded scene, or "Root/Child" in any loaded or the
  // persistent scene. Inactive objects are found too.
  static GameObject* Find(const std::string& path);
  static GameObject& Get(const std::string& path);
  // "Scene/Root/Child", as Find takes it.
  static std::string PathOf(const GameObject& object);
  static Vector2 CenterOf(const GameObject& object);
  // The topmost raycast target at the point, which a press there goes to; null for none.
  static GameObject* HitAt(Vector2 screenPoint);

  // The components of type T on root and its active descendants, depth first.
  template <class T>
  static std::vector<T*> FindAll(const GameObject& root) {
    return root.GetComponentsInChildren<T>();
  }
  // The same over every loaded scene, bottom first, then the persistent scene.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> out;
    for (GameObject* root : AllRoots())
      for (T* t : root->GetComponentsInChildren<T>()) out.push_back(t);
    return out;
  }
  // The texts a player sees under root (everywhere when null), in draw order: every enabled
  // label under an active canvas whose text is not blank, whose alpha (its colour's and its
  // canvas groups') is above zero and whose rectangle has an area, lies on the screen and is
  // not clipped away by a mask.
  static std::vector<std::string> ShownTexts(const GameObject* root = nullptr);
  // The object of the first shown label (in draw order) that reads text; null when none does.
  static GameObject* FindByText(const std::string& text, const GameObject* root = nullptr);
  // Throws naming the texts that are shown when no shown label reads text.
  static GameObject& GetByText(const std::string& text, const GameObject* root = nullptr);
  // One line per object, indented by depth: name, screen rectangle [x y width height], the
  // label's text in quotes, "alpha A" when below 1; an inactive object reads "(inactive)" and
  // its children are left out. For golden files.
  static std::string DumpTree(const GameObject& root);
  // The label's text without rich-text tags.
  static std::string ReadLabel(const std::string& path);
  static bool IsActive(const std::string& path);

  // Throws unless a press at the point reaches target or one of its descendants, naming what
  // the press would reach instead (a blocker, a popup in front, nothing).
  static void CheckReaches(const GameObject& target, Vector2 screenPoint);

  // Press and release at the target's centre on consecutive frames, with the lowest finger not
  // down; the press must reach the target (CheckReaches).
  void Tap(const std::string& path);
  void Tap(const GameObject& target);
  // The same at a point, wherever it lands.
  void TapAt(Vector2 screenPoint);
  // Presses the target's centre, holds it until at least `seconds` of the frames' unscaled
  // time separate the frame of the release from that of the press, then releases.
  void LongPress(const std::string& path, double seconds);
  void LongPress(const GameObject& target, double seconds);
  // Presses at from and moves to `to` in `steps` equal movements, one a frame; the last
  // movement is the release itself, so a drag ends with the finger still moving and its last
  // frame's velocity counts (one step a frame). A step count below 2 is taken as 2.
  void Drag(Vector2 from, Vector2 to, int steps = 5);

  // Taps the field (which must take the typed text) and types text into it, committed at
  // once, as a keyboard would; one frame.
  void Type(const std::string& path, const std::string& text);
  void Type(const GameObject& field, const std::string& text);
  // Into the field that has the typed text, one frame each: committed text, the input
  // method's composition (cursor and selection in characters), an editing key. Throw when no
  // field has it.
  void TypeText(const std::string& text);
  void Compose(const std::string& text, int cursor = -1, int selectionLength = 0);
  void PressKey(TextInput::Key key);

  // One finger at a time, one frame each; fingers are told apart by id.
  void Down(int finger, Vector2 screenPoint);
  // Presses the target's centre, which the press must reach.
  void Down(int finger, const GameObject& target);
  void Move(int finger, Vector2 screenPoint);
  // Lifts the finger where it is, or after a last movement to the point.
  void Up(int finger);
  void Up(int finger, Vector2 screenPoint);

  // What keeps the screen busy, every busy check's answer joined by "; ", or empty.
  std::string Busy() const;
  // Runs frames until done holds; throws naming what after maxFrames.
  void WaitUntil(const std::function<bool()>& done, const std::string& what, int maxFrames = kMaxWaitFrames);
  // Runs frames until no busy check answers; throws naming what stayed busy.
  void WaitIdle(int maxFrames = kMaxWaitFrames);
  // Runs frames until the scene of that name is the top one and the screen is idle; throws
  // naming the scenes that are loaded and what stayed busy.
  void WaitForScene(const std::string& name, int maxFrames = kMaxWaitFrames);

 private:
  static std::vector<GameObject*> AllRoots();
  int FreeFinger() const;
  void Frame() { step_(); }

  std::function<void()> step_;
  std::vector<BusyCheck> busyChecks_;
  std::map<int, Vector2> fingers_;  // the fingers down and where they are
};

}  // namespace engine::testing
