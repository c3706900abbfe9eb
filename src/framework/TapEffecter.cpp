/*
 * On a press of the main button, clones a particle template at the pointer, plays it and destroys
 * the clone when its time is up.
 */
#include "framework/TapEffecter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/UiParticle.h"

namespace Vantor {

void TapEffecter::Update() {
  engine::UiParticle* effect = _tapEffectTemplate.Get();
  if (!IsAvailable || !effect || !engine::Input::GetMouseButtonDown(0)) return;
  engine::GameObject* parent = effect->gameObject().parent();
  if (!parent) return;
  engine::UiParticle& clone = engine::InstantiateTemplate(*effect, *parent);
  clone.gameObject().SetActive(true);
  // The pointer's pixels are taken as world coordinates and converted to the parent's space; z is
  // dropped to keep the clone in the parent's plane.
  engine::Vector3 local = parent->transform().InverseTransformPoint(engine::Vector3(engine::Input::MousePosition()));
  clone.transform().SetLocalPosition({local.x, local.y, 0});
  auto systems = clone.particles();
  // The first system alone sets the clone's lifetime.
  float duration = systems.empty() ? 0 : systems.front()->duration;
  // The callbacks run later, when the clone may be gone, so they hold a Ref they can test.
  engine::Ref<engine::UiParticle> ref(clone);
  auto sequence = engine::Tweens::NewSequence();
  sequence
      ->AppendCallback([ref] {
        if (ref) ref->Play();
      })
      .AppendInterval(duration)
      .AppendCallback([ref] {
        if (ref) engine::Destroy(ref->gameObject());
      });
  sequence->SetLink(*this);
}

}  // namespace Vantor
