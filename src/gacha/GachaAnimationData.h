#pragma once

#include <cstdint>
#include <functional>

namespace Vantor {

// How special one draw looks: four levels, each 1 to 3, drawn once from the best rarity.
class GachaAnimationData {
 public:
  // True with the chance in percent; a test may script it.
  using Lottery = std::function<bool(int32_t percent)>;
  static Lottery DefaultLottery();

  // While the tutorial runs every level is 1. Each chance is drawn only when its branch is reached.
  GachaAnimationData(int32_t highestRarity, bool tutorialCompleted, const Lottery& lottery);

  int32_t Scene1CharaLevel = 1;
  int32_t Scene2DropColorLevel = 1;
  int32_t Scene3DropColorLevel = 1;
  int32_t Scene3StatueLevel = 1;
};

}  // namespace Vantor
