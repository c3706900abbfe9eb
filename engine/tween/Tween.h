#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class Tweens;

// Restart: every loop starts again from the start value (at the very moment between two
// loops the next one's start shows). Yoyo: every second loop runs backwards. Incremental:
// every loop goes on from where the previous one ended (value tweens; a sequence loops
// as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

// What tweens are found by: an object (by identity; safe after its death), a number or a text.
class TweenKey {
 public:
  TweenKey() = default;
  TweenKey(const Object& object) : kind_(Kind::Object), token_(object.LifeToken()) {}
  TweenKey(const Object* object) : kind_(object ? Kind::Object : Kind::None), token_(object ? object->LifeToken() : nullptr) {}
  template <class T>
  TweenKey(const Ref<T>& ref) : kind_(ref.Token() ? Kind::Object : Kind::None), token_(ref.Token()) {}
  TweenKey(int number) : kind_(Kind::Number), number_(number) {}
  TweenKey(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  TweenKey(const char* text) : TweenKey(std::string(text)) {}

  bool IsEmpty() const { return kind_ == Kind::None; }
  // An object key whose object has been destroyed.
  bool IsDeadObject() const { return kind_ == Kind::Object && !token_->object; }
  bool operator==(const TweenKey& other) const;

 private:
  enum class Kind { None, Object, Number, Text };
  Kind kind_ = Kind::None;
  std::shared_ptr<detail::LifeToken> token_;
  int number_ = 0;
  std::string text_;
};

// Something that changes over time: a single value (Tweener) or a timeline of tweens
// and callbacks (Sequence). Tweens are made by Tweens::..., start at the frame's
// animation step after they are made and advance by the scaled (or unscaled) frame
// delta; a tween killed or completed is gone for good. Callbacks that throw are
// reported and the tween goes on.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  static constexpr Ease DefaultEase = Ease::OutQuad;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings, chained. Loops and delay are fixed once the tween has started or sits in
  // a sequence; time kind, id and link belong to the outermost tween.
  Tween& SetEase(Ease ease);
  // loops < 0 repeats for ever (not inside a sequence, where it counts as 1); 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetUpdate(TimeKind kind);
  Tween& SetId(TweenKey id);
  // Killed without any callback once the object is destroyed.
  Tween& SetLink(const Object& object) { return SetLinkToken(object.LifeToken()); }
  template <class T>
  Tween& SetLink(const Ref<T>& ref) { return SetLinkToken(ref.Token()); }
  // A value tween's end becomes an offset from its start.
  Tween& SetRelative(bool relative = true);
  Tween& OnStart(Callback fn);
  // After each loop.
  Tween& OnStepComplete(Callback fn);
  // At the end; for a tween in a sequence, each time the sequence brings it to its end
  // going forward.
  Tween& OnComplete(Callback fn);
  // When killed or completed; not when its link or target died.
  Tween& OnKill(Callback fn);

  // Ends the tween; with complete, it first jumps to its end as Complete does.
  void Kill(bool complete = false);
  // Jumps to the end, runs OnComplete and ends the tween. Callbacks of a sequence met
  // on the way run only withCallbacks. Endless loops cannot complete: nothing happens.
  void Complete(bool withCallbacks = false);

  bool IsActive() const { return !killed_; }
  bool IsComplete() const { return completed_; }
  bool IsNested() const { return parent_ != nullptr; }
  // Without the delay; infinity for endless loops.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int Loops() const { return loops_; }
  int CompletedLoops() const { return completedLoops_; }
  const TweenKey& id() const { return id_; }
  const TweenKey& target() const { return target_; }
  float delay() const { return delay_; }
  Ease ease() const { return ease_; }
  TimeKind timeKind() const { return timeKind_; }

  std::shared_ptr<Tween> Ptr() { return shared_from_this(); }

 protected:
  explicit Tween(Ease ease) : ease_(ease) {}

  // One loop's length.
  virtual float CycleDuration() const = 0;
  // Once, when the tween first starts: value tweens read their start here.
  virtual void Begin() {}
  // Moves forward within one loop from position from to position to (both in 0..loop
  // length), running what lies between.
  virtual void Forward(float from, float to, int cycle, bool callbacks) = 0;
  // The state at a position of a loop, without callbacks (rewinds and backward legs).
  virtual void Place(float position, int cycle) = 0;
  // The state before the tween started.
  virtual void PlaceBefore() = 0;
  // At the end: ends the children and lets go of what the tween holds (callbacks often
  // hold handles to their own tween).
  virtual void Release(bool callbacks) { (void)callbacks; }
  virtual bool TargetAlive() const { return !target_.IsDeadObject(); }

  // The outermost tween was killed meanwhile (by a callback): stop at once.
  bool Aborted() const;
  void Fire(const Callback& fn) const;
  bool relative() const { return relative_; }
  bool started() const { return started_; }
  LoopType loopType() const { return loopType_; }

  TweenKey target_;

 private:
  friend class Sequence;
  friend class Tweens;
  friend struct TweenRunner;

  Tween& SetLinkToken(const std::shared_ptr<detail::LifeToken>& token);
  float FullDuration() const;
  // Where position p (0..full) lies: loop index and position within it.
  std::pair<int, float> Locate(float p) const;
  // Brings the tween to position p (0..full), forward with what lies between, backward as state only.
  void MoveTo(float p, bool callbacks);
  // A zero-length tween that a rewind takes back before its moment, to run again.
  void Unreach();
  // One frame of an outermost tween.
  void Step(float delta);
  bool LinkAlive() const { return !hasLink_ || (link_ && link_->object); }
  void Finish();
  void End(bool callbacks);

  Ease ease_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float delay_ = 0;
  TimeKind timeKind_ = TimeKind::Scaled;
  TweenKey id_;
  std::shared_ptr<detail::LifeToken> link_;
  bool hasLink_ = false;
  bool relative_ = false;
  Callback onStart_, onStepComplete_, onComplete_, onKill_;

  Sequence* parent_ = nullptr;  // the sequence that owns this tween
  bool started_ = false;
  bool killed_ = false;
  bool completed_ = false;
  bool busy_ = false;             // inside its own Step or Complete
  bool completeRequested_ = false;  // Complete asked for by its own callback
  bool completeWithCallbacks_ = false;
  float delayLeft_ = 0;
  float elapsed_ = 0;   // since the start, after the delay
  float position_ = 0;  // where MoveTo last brought it
  int completedLoops_ = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

namespace detail {
inline float TweenAdd(float a, float b) { return a + b; }
inline Vector2 TweenAdd(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 TweenAdd(Vector3 a, Vector3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float TweenSub(float a, float b) { return a - b; }
inline Vector2 TweenSub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 TweenSub(Vector3 a, Vector3 b) { return a - b; }
inline Color TweenSub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float TweenScale(float a, float k) { return a * k; }
inline Vector2 TweenScale(Vector2 a, float k) { return a * k; }
inline Vector3 TweenScale(Vector3 a, float k) { return a * k; }
inline Color TweenScale(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
}  // namespace detail

// A tween of one value of type T (float, Vector2, Vector3, Color) read and written
// through a getter and a setter. Its start is read when it starts.
template <class T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  T startValue() const { return start_; }
  T endValue() const { return end_; }

 protected:
  float CycleDuration() const override { return duration_; }
  void Begin() override {
    if (!getter_ || !TargetAlive()) return;
    start_ = getter_();
    if (relative()) end_ = detail::TweenAdd(start_, end_);
  }
  void Forward(float, float to, int cycle, bool) override { Place(to, cycle); }
  void Place(float position, int cycle) override {
    if (!setter_ || !TargetAlive()) return;
    float k = duration_ > 0 ? Evaluate(ease(), position / duration_) : 1;
    bool incremental = loopType() == LoopType::Incremental && cycle > 0;
    // Exact ends, so that a tween to 1 leaves exactly 1.
    if (!incremental && k == 1) return setter_(end_);
    if (!incremental && k == 0) return setter_(start_);
    T change = detail::TweenSub(end_, start_);
    T base = incremental ? detail::TweenAdd(start_, detail::TweenScale(change, static_cast<float>(cycle))) : start_;
    setter_(detail::TweenAdd(base, detail::TweenScale(change, k)));
  }
  void PlaceBefore() override {
    if (setter_ && TargetAlive()) setter_(start_);
  }
  void Release(bool) override {
    getter_ = nullptr;
    setter_ = nullptr;
  }

 private:
  friend class Tweens;
  Tweener(Getter getter, Setter setter, T end, float duration)
      : Tween(DefaultEase), getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end),
        duration_(duration > 0 ? duration : 0) {}

  Getter getter_;
  Setter setter_;
  T start_, end_;
  float duration_;
};

}  // namespace engine
