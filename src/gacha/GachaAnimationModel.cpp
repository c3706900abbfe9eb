/*
 * Holds a draw's result and the levels derived from it, then hands the result on to the results
 * scene. InitGachaResult has to come first, as the transition does nothing without a result.
 */
#include "gacha/GachaAnimationModel.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "data/CardSettingData.h"
#include "data/RequireRecord.h"
#include "framework/NavigationRoutes.h"
#include "framework/SceneName.h"
#include "gacha/GachaResultModel.h"
#include "player/UserData.h"

namespace Vantor {

void GachaAnimationModel::InitGachaResult(const GachaResultData& gachaResultData) {
  _gachaResultData.emplace(gachaResultData);
  int32_t highest = 0;
  for (const GachaResultCardData& card : gachaResultData.ResultCardList)
    highest = std::max(highest, RequireRecord<CharacterCardSettingData>(card.CardId).rarity);
  _animationData.emplace(highest, UserData::Instance().TutorialData.IsTutorialCompleted,
                         Lottery ? Lottery : GachaAnimationData::DefaultLottery());
}

void GachaAnimationModel::TransitionToResult() {
  if (_isTransitioning || !_gachaResultData) return;
  // Set before the load, so the skip button and the end of the animation cannot both start it.
  _isTransitioning = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSe();
  // The filler carries its own copy of the result and needs nothing from this model later.
  Route::LoadSceneAlone(SceneName::GachaResult,
                        Route::Filling<GachaResultModel>(
                            [result = *_gachaResultData](GachaResultModel& model) { model.InitGachaResult(result); }));
}

}  // namespace Vantor
