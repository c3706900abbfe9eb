#include "battle/scene/BattleUnitBase.h"

#include "engine/core/GameObject.h"

namespace Vantor {

void BattleUnitBase::Retire() {
  _retired = true;
  // An inactive object's skeletons are left out of the animation step that is running.
  gameObject().SetActive(false);
  engine::Destroy(gameObject());
}

}  // namespace Vantor
