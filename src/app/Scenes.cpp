#include "app/Scenes.h"

#include "assetdownload/AssetDownloadModel.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleSkipAnimationScene.h"
#include "characters/CharaDetailModel.h"
#include "characters/CharaEnhanceModel.h"
#include "characters/CharaEnhanceSelectModel.h"
#include "characters/EditFavoriteCardModel.h"
#include "debug/ScenarioDebug.h"
#include "debug/SpineDebugView.h"
#include "engine/core/Scene.h"
#include "exploration/ExplorationModel.h"
#include "framework/SceneName.h"
#include "friend/FriendModel.h"
#include "gacha/GachaAnimationModel.h"
#include "gacha/GachaTopModel.h"
#include "home/HomeModel.h"
#include "items/ItemDetailModel.h"
#include "menu/WebViewModel.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "scenario/ScenarioModel.h"
#include "shop/AgeInputModel.h"
#include "shop/IapShopModel.h"
#include "stages/BattleTopModel.h"
#include "stages/EventStageSelectModel.h"
#include "stages/ExchangeEventStageSelectModel.h"
#include "stages/StageSelectModel.h"
#include "stages/StaminaRecoverModel.h"
#include "storage/StorageModel.h"
#include "title/SplashScene.h"
#include "title/TitleScene.h"
#include "tutorial/TutorialGuideModel.h"

namespace Vantor {

void RegisterScenes() {
  engine::SceneRegistry::Register(SplashSceneName, BuildSplashScene);
  engine::SceneRegistry::Register(SceneName::Title, BuildTitleScene);
  engine::SceneRegistry::Register(SceneName::CharaDetail, BuildCharaDetailScene);
  engine::SceneRegistry::Register(SceneName::CharaEnhanceSelect, BuildCharaEnhanceSelectScene);
  engine::SceneRegistry::Register(SceneName::CharaEnhance, BuildCharaEnhanceScene);
  engine::SceneRegistry::Register(SceneName::EditFavoriteCard, BuildEditFavoriteCardScene);
  engine::SceneRegistry::Register(SceneName::Exploration, BuildExplorationScene);
  engine::SceneRegistry::Register(SceneName::GachaAnimation, BuildGachaAnimationScene);
  engine::SceneRegistry::Register(SceneName::GachaTop, BuildGachaTopScene);
  engine::SceneRegistry::Register(SceneName::Home, BuildHomeScene);
  engine::SceneRegistry::Register(SceneName::ItemDetail, BuildItemDetailScene);
  engine::SceneRegistry::Register(SceneName::WebView, BuildWebViewScene);
  engine::SceneRegistry::Register(SceneName::RankingEventStageSelect, BuildRankingEventStageSelectScene);
  engine::SceneRegistry::Register(SceneName::Scenario, BuildScenarioScene);
  engine::SceneRegistry::Register(SceneName::AssetDownload, BuildAssetDownloadScene);
  engine::SceneRegistry::Register(SceneName::AgeInput, BuildAgeInputScene);
  engine::SceneRegistry::Register(SceneName::IapShop, BuildIapShopScene);
  engine::SceneRegistry::Register(SceneName::StaminaRecover, BuildStaminaRecoverScene);
  engine::SceneRegistry::Register(SceneName::Storage, BuildStorageScene);
  engine::SceneRegistry::Register(SceneName::TutorialGuide, BuildTutorialGuideScene);
  engine::SceneRegistry::Register(SceneName::BattleTop, BuildBattleTopScene);
  engine::SceneRegistry::Register(SceneName::StageSelect, BuildStageSelectScene);
  engine::SceneRegistry::Register(SceneName::EventStageSelect, BuildEventStageSelectScene);
  engine::SceneRegistry::Register(SceneName::ExchangeEventStageSelect, BuildExchangeEventStageSelectScene);
  engine::SceneRegistry::Register(SceneName::Battle, BuildBattleScene);
  engine::SceneRegistry::Register(SceneName::BattleSkipAnimation, BuildBattleSkipAnimationScene);
  // No screen of the game opens these.
  engine::SceneRegistry::Register(SceneName::ScenarioDebug, BuildScenarioDebugScene);
  engine::SceneRegistry::Register(SceneName::SpineDebug, BuildSpineDebugScene);
  engine::SceneRegistry::Register(SceneName::Friend, BuildFriendScene);
}

const std::string& FirstSceneName() { return SplashSceneName; }

}  // namespace Vantor
