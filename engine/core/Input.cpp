/*
 * Turns pointer and back-key reports that arrive between frames into state that game code can
 * poll. The pointer calls only append to a queue; BeginFrame drains it, applying at most one
 * change per finger, and the static queries read the result from the current App's Input. A finger
 * has at most one entry in the list, and its phase tells what happened to it this frame.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/App.h"
#include "engine/core/Exceptions.h"

namespace engine {

namespace {
Input& Current() { return App::Current().input(); }
}  // namespace

int Input::TouchCount() { return static_cast<int>(Current().touches_.size()); }
// Throws std::out_of_range for a bad index; a negative one converts to a huge unsigned value and
// fails the same check.
Touch Input::GetTouch(int index) { return Current().touches_.at(index); }

bool Input::GetMouseButton(int button) {
  if (button != 0) return false;
  for (auto& t : Current().touches_)
    if (t.fingerId == 0) return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  return false;
}
bool Input::GetMouseButtonDown(int button) {
  if (button != 0) return false;
  for (auto& t : Current().touches_)
    if (t.fingerId == 0) return t.phase == TouchPhase::Began;
  return false;
}
bool Input::GetMouseButtonUp(int button) {
  if (button != 0) return false;
  for (auto& t : Current().touches_)
    if (t.fingerId == 0) return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  return false;
}
Vector2 Input::MousePosition() { return Current().lastPrimary_; }

void Input::PointerDown(int id, Vector2 p) { queue_.push_back({Event::Down, id, p}); }
void Input::PointerMove(int id, Vector2 p) { queue_.push_back({Event::Move, id, p}); }
void Input::PointerUp(int id, Vector2 p) { queue_.push_back({Event::Up, id, p}); }
void Input::CancelAll() {
  // Waits behind events already queued; the touch then stays listed as Canceled for one frame.
  for (auto& t : touches_) queue_.push_back({Event::Cancel, t.fingerId, t.position});
}

Touch* Input::Find(int id) {
  for (auto& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool Input::GetBackKeyDown() { return Current().backKeyDown_; }

int Input::AddBackKeyListener(std::function<void()> listener) {
  backKeyListeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Input::RemoveBackKeyListener(int id) {
  std::erase_if(backKeyListeners_, [id](const auto& l) { return l.first == id; });
}

void Input::BeginFrame() {
  // One press a frame, like a pointer's change; more wait for the next frames.
  backKeyDown_ = backKeyPending_ > 0;
  if (backKeyDown_) {
    --backKeyPending_;
    // Iterates a copy, so a listener may add or remove listeners while running; one removed by an
    // earlier listener still runs this time.
    auto listeners = backKeyListeners_;
    for (auto& [id, fn] : listeners) Guarded("back key", fn);
  }
  text_.Deliver();

  // Finished touches stayed listed for one frame. They go before the queue is read, so a new Down
  // can reuse the finger id.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::set<int> changed;
  std::deque<Event> later;
  while (!queue_.empty()) {
    Event e = queue_.front();
    queue_.pop_front();
    // A quick tap queued as Down, Up gives Began on this frame and Ended on the next; later keeps
    // the order.
    if (changed.count(e.id)) {
      later.push_back(e);
      continue;
    }
    Touch* t = Find(e.id);
    switch (e.kind) {
      case Event::Down:
        if (t) continue;
        touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
        break;
      case Event::Move:
        // A move without a press is dropped, so hovering does not change MousePosition.
        if (!t) continue;
        t->deltaPosition = e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Moved;
        break;
      case Event::Up:
      case Event::Cancel:
        if (!t) continue;
        t->deltaPosition = e.position - t->position;
        t->position = e.position;
        t->phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    }
    changed.insert(e.id);
    if (e.id == 0) lastPrimary_ = e.position;
  }
  queue_ = std::move(later);
}

}  // namespace engine
