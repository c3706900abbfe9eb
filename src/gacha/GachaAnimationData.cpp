/*
 * Picks the four levels by lot from the best rarity; below 3, or during the tutorial, they stay at
 * 1.
 */
#include "gacha/GachaAnimationData.h"

#include "util/DataUtil.h"

namespace Vantor {

GachaAnimationData::Lottery GachaAnimationData::DefaultLottery() {
  return [](int32_t percent) { return DataUtil::DrawLotByPercent(percent); };
}

GachaAnimationData::GachaAnimationData(int32_t r, bool tutorialCompleted, const Lottery& lot) {
  if (!tutorialCompleted || r < 3) return;
  const bool ssr = r >= 4;
  // With r at 4, level 2 needs a failed 70 percent lot, a 30 percent chance.
  Scene1CharaLevel = ssr && !lot(70) ? 2 : 1;
  if (!lot(85)) Scene2DropColorLevel = ssr ? (lot(66) ? 2 : 3) : 2;
  // A raised colour carries over without a further lot.
  if (Scene2DropColorLevel != 1) Scene3DropColorLevel = Scene2DropColorLevel;
  else if (!lot(60)) Scene3DropColorLevel = ssr ? (lot(75) ? 2 : 3) : 2;
  if (!lot(ssr ? 70 : 80)) Scene3StatueLevel = lot(50) ? 2 : 3;
}

}  // namespace Vantor
