/*
 * Creates tweens for common UI properties and keeps the list of outermost ones that is advanced
 * each frame. The list shares ownership, so a registered tween goes on when its creator drops the
 * handle. Advance steps the entries and then removes those that have ended or moved into a
 * sequence; until then they stay listed, so readers filter with Gone. The key-based calls go
 * through Find, which returns its own list so that callbacks can add tweens while the caller walks
 * it.
 */
#include "engine/tween/Tweens.h"

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The outermost tweens of the running engine, advanced at step 5.
struct TweenRunner {
  // The frame hook and shutdown handler are installed with the first tween; shutdown resets the
  // runner, so the next tween added installs them again.
  bool installed = false;
  std::vector<TweenPtr> tweens;

  static TweenRunner& Get() {
    static TweenRunner runner;
    return runner;
  }

  static bool Dead(const Tween& t) { return !t.LinkAlive() || !t.TargetAlive(); }
  // An adopted tween is driven by its sequence; stepping it here too would advance it twice.
  static bool Gone(const TweenPtr& t) { return t->killed_ || t->parent_; }

  void Add(TweenPtr tween) {
    if (!installed) {
      App& app = App::Current();
      installed = true;
      app.AddFrameHook(FrameStage::Animate, [] { Get().Advance(); }, Tweens::HookPriority);
      app.AtShutdown([] {
        TweenRunner& r = Get();
        for (auto& t : r.tweens) t->End(false);
        r = TweenRunner{};
      });
    }
    tweens.push_back(std::move(tween));
  }

  void Advance() {
    float scaled = Time::DeltaTime();
    float unscaled = Time::UnscaledDeltaTime();
    // Tweens added by callbacks during the pass wait for the next frame.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
      // The copy keeps the tween alive and the pointer valid even if a callback adds to the vector
      // and it reallocates.
      TweenPtr t = tweens[i];
      if (Gone(t)) continue;
      if (Dead(*t)) {
        t->End(false);
        continue;
      }
      float delta = t->timeKind_ == TimeKind::Unscaled ? unscaled : scaled;
      // A getter or setter that throws leaves the tween broken: it ends.
      if (!Guarded("tween", [&] { t->Step(delta); })) t->End(false);
    }
    // Removal waits until the pass is over, so the indexes above stay right; an adopted tween
    // lives on through its sequence's pointer.
    std::erase_if(tweens, Gone);
  }

  // Live outermost tweens matching key, with the dead ones ended on the way.
  std::vector<TweenPtr> Find(const TweenKey& key) {
    std::vector<TweenPtr> found;
    if (key.IsEmpty()) return found;
    for (const TweenPtr& t : tweens) {
      // Tweens inside a sequence are skipped, so a child's id or target does not lead to it; the
      // sequence needs an id of its own.
      if (Gone(t) || !(t->id_ == key || t->target_ == key)) continue;
      if (Dead(*t)) t->End(false);
      else found.push_back(t);
    }
    return found;
  }
};

void Tweens::Register(const TweenPtr& tween) { TweenRunner::Get().Add(tween); }

SequencePtr Tweens::NewSequence() {
  // The constructor is private and open to the friend Tweens, so std::make_shared could not reach
  // it.
  SequencePtr s(new Sequence());
  Register(s);
  return s;
}

SequencePtr Tweens::DelayedCall(float seconds, Tween::Callback fn, TimeKind kind) {
  SequencePtr s = NewSequence();
  // The wait is timeline length, not a delay: with 2 seconds the callback sits at 2 and runs when
  // the timeline gets there. Zero or negative seconds give a zero-length timeline, whose callback
  // runs at the first step with a positive delta.
  s->AppendInterval(seconds).AppendCallback(std::move(fn));
  s->SetUpdate(kind);
  return s;
}

namespace {

// A tween of one part of a component, through a handle so that a dead target is never touched.
template <class T, class C, class Get, class Set>
TweenPtr Part(C& component, T end, float duration, Get get, Set set) {
  // The lambdas run in later frames, so they hold this handle by value rather than the component
  // reference.
  Ref<C> ref(component);
  return Tweens::To<T>(
      component, [ref, get]() -> T { return ref ? get(*ref) : T{}; },
      [ref, set](const T& v) {
        if (C* c = ref.Get()) set(*c, v);
      },
      end, duration);
}

}  // namespace

TweenPtr Tweens::Move(RectTransform& rect, Vector3 world, float duration) {
  return Part<Vector3>(rect, world, duration, [](RectTransform& r) { return r.position(); },
                       [](RectTransform& r, const Vector3& v) { r.SetPosition(v); });
}

TweenPtr Tweens::MoveX(RectTransform& rect, float x, float duration) {
  return Part<float>(rect, x, duration, [](RectTransform& r) { return r.position().x; },
                     [](RectTransform& r, const float& v) {
                       // Reads the position again at each step and replaces x, so a MoveY running
                       // beside it keeps its progress.
                       Vector3 p = r.position();
                       r.SetPosition({v, p.y, p.z});
                     });
}

TweenPtr Tweens::MoveY(RectTransform& rect, float y, float duration) {
  return Part<float>(rect, y, duration, [](RectTransform& r) { return r.position().y; },
                     [](RectTransform& r, const float& v) {
                       Vector3 p = r.position();
                       r.SetPosition({p.x, v, p.z});
                     });
}

TweenPtr Tweens::LocalMove(RectTransform& rect, Vector3 local, float duration) {
  return Part<Vector3>(rect, local, duration, [](RectTransform& r) { return r.localPosition(); },
                       [](RectTransform& r, const Vector3& v) { r.SetLocalPosition(v); });
}

TweenPtr Tweens::LocalMoveX(RectTransform& rect, float x, float duration) {
  return Part<float>(rect, x, duration, [](RectTransform& r) { return r.localPosition().x; },
                     [](RectTransform& r, const float& v) {
                       Vector3 p = r.localPosition();
                       r.SetLocalPosition({v, p.y, p.z});
                     });
}

TweenPtr Tweens::LocalMoveY(RectTransform& rect, float y, float duration) {
  return Part<float>(rect, y, duration, [](RectTransform& r) { return r.localPosition().y; },
                     [](RectTransform& r, const float& v) {
                       // x and z come from the current position, so changes made to them elsewhere
                       // during the tween survive.
                       Vector3 p = r.localPosition();
                       r.SetLocalPosition({p.x, v, p.z});
                     });
}

TweenPtr Tweens::AnchorPos(RectTransform& rect, Vector2 position, float duration) {
  return Part<Vector2>(rect, position, duration, [](RectTransform& r) { return r.anchoredPosition; },
                       [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; });
}

TweenPtr Tweens::AnchorPosX(RectTransform& rect, float x, float duration) {
  return Part<float>(rect, x, duration, [](RectTransform& r) { return r.anchoredPosition.x; },
                     [](RectTransform& r, const float& v) { r.anchoredPosition.x = v; });
}

TweenPtr Tweens::AnchorPosY(RectTransform& rect, float y, float duration) {
  return Part<float>(rect, y, duration, [](RectTransform& r) { return r.anchoredPosition.y; },
                     [](RectTransform& r, const float& v) { r.anchoredPosition.y = v; });
}

TweenPtr Tweens::Scale(RectTransform& rect, Vector3 scale, float duration) {
  return Part<Vector3>(rect, scale, duration, [](RectTransform& r) { return r.localScale; },
                       [](RectTransform& r, const Vector3& v) { r.localScale = v; });
}

TweenPtr Tweens::Scale(RectTransform& rect, float uniform, float duration) {
  // Each axis moves from its own start: halfway through a linear tween from (1, 2, 1) to 2, the
  // scale is (1.5, 2, 1.5).
  return Scale(rect, Vector3(uniform, uniform, uniform), duration);
}

TweenPtr Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
  // The value is not clamped here: with a Back or Elastic ease, a fade from 0 to 1 can leave that
  // range on the way.
  return Part<float>(group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
                     [](CanvasGroup& g, const float& v) { g.alpha = v; });
}

TweenPtr Tweens::Fade(Graphic& graphic, float alpha, float duration) {
  return Part<float>(graphic, alpha, duration, [](Graphic& g) { return g.color.a; },
                     [](Graphic& g, const float& v) { g.color.a = v; });
}

TweenPtr Tweens::Tint(Graphic& graphic, Color color, float duration) {
  // Writes alpha as well, so a Fade running on the same graphic competes with it and the one
  // stepped last wins.
  return Part<Color>(graphic, color, duration, [](Graphic& g) { return g.color; },
                     [](Graphic& g, const Color& v) { g.color = v; });
}

TweenPtr Tweens::Fill(Image& image, float amount, float duration) {
  return Part<float>(image, amount, duration, [](Image& i) { return i.fillAmount; },
                     [](Image& i, const float& v) { i.fillAmount = v; });
}

int Tweens::Kill(const TweenKey& key, bool complete) {
  int n = 0;
  for (const TweenPtr& t : TweenRunner::Get().Find(key)) {
    if (!t->IsActive()) continue;  // ended by an earlier one's callback
    t->Kill(complete);
    ++n;
  }
  return n;
}

int Tweens::Complete(const TweenKey& key) {
  int n = 0;
  for (const TweenPtr& t : TweenRunner::Get().Find(key)) {
    t->Complete();
    // Endless tweens, and ones that have only queued their completion from their own callback, are
    // not complete yet and do not count.
    if (t->IsComplete()) ++n;
  }
  return n;
}

bool Tweens::IsTweening(const TweenKey& key) { return !TweenRunner::Get().Find(key).empty(); }

int Tweens::KillAll() {
  // A copy, since OnKill callbacks may add tweens; those are left running by this call.
  auto all = TweenRunner::Get().tweens;
  int n = 0;
  for (const TweenPtr& t : all) {
    if (TweenRunner::Gone(t)) continue;
    t->Kill();
    ++n;
  }
  return n;
}

int Tweens::ActiveCount() {
  int n = 0;
  // A sequence counts as one, whatever it contains, and tweens still in their delay count too.
  for (const TweenPtr& t : TweenRunner::Get().tweens)
    if (!TweenRunner::Gone(t) && !TweenRunner::Dead(*t)) ++n;
  return n;
}

}  // namespace engine
