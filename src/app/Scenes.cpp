/*
 * Ties scene names to the functions that build them, so that the rest of the program can load a
 * scene by name without knowing its builder. Registration hands over the function and builds
 * nothing itself. A load by name then leads to the builder, and a route's filler puts data into
 * the model of the scene. For this reason RegisterScenes has to run before the first scene is
 * started or loaded.
 */
#include "app/Scenes.h"

#include "assetdownload/AssetDownloadModel.h"
#include "bastion/BastionModel.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleSkipAnimationScene.h"
#include "characters/CharaDetailModel.h"
#include "craft/CraftModel.h"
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
#include "menu/ConfigModel.h"
#include "menu/EditFavoriteCardModel.h"
#include "menu/MenuModel.h"
#include "menu/MigrationModels.h"
#include "menu/ProfileModel.h"
#include "menu/ScenarioCollectionModel.h"
#include "menu/SelectTrophyModel.h"
#include "menu/TitleMenuModel.h"
#include "menu/WebViewModel.h"
#include "ranking/RankingEventStageSelectModel.h"
#include "scenario/ScenarioModel.h"
#include "shop/AgeInputModel.h"
#include "shop/IapShopModel.h"
#include "shop/ShopTopModel.h"
#include "stages/BattleTopModel.h"
#include "stages/EventStageSelectModel.h"
#include "stages/ExchangeEventStageSelectModel.h"
#include "stages/StageSelectModel.h"
#include "stages/StaminaRecoverModel.h"
#include "storage/StorageModel.h"
#include "title/EditUserNameModel.h"
#include "title/SplashScene.h"
#include "title/TitleScene.h"
#include "tutorial/TutorialGuideModel.h"

namespace Vantor {

// A new scene needs its builder's header above and an entry here; the name given must be the
// constant that the routes use. The entries do not depend on one another, so their order carries
// no meaning.
void RegisterScenes() {
  // Registered under the same constant that FirstSceneName returns, so the starting name and the
  // registered name cannot drift apart.
  engine::SceneRegistry::Register(SplashSceneName, BuildSplashScene);
  engine::SceneRegistry::Register(SceneName::Title, BuildTitleScene);
  engine::SceneRegistry::Register(SceneName::EditUserName, BuildEditUserNameScene);
  engine::SceneRegistry::Register(SceneName::CharaDetail, BuildCharaDetailScene);
  engine::SceneRegistry::Register(SceneName::Exploration, BuildExplorationScene);
  // The draw route in Routes.cpp asks for this scene only after the server has answered, and fills
  // it with the results.
  engine::SceneRegistry::Register(SceneName::GachaAnimation, BuildGachaAnimationScene);
  engine::SceneRegistry::Register(SceneName::GachaTop, BuildGachaTopScene);
  engine::SceneRegistry::Register(SceneName::Home, BuildHomeScene);
  engine::SceneRegistry::Register(SceneName::ItemDetail, BuildItemDetailScene);
  // Shared by the legal pages and by AddWebViewScene, which differ only in the title, address and
  // callback they supply.
  engine::SceneRegistry::Register(SceneName::WebView, BuildWebViewScene);
  engine::SceneRegistry::Register(SceneName::TitleMenu, BuildTitleMenuScene);
  engine::SceneRegistry::Register(SceneName::Menu, BuildMenuScene);
  engine::SceneRegistry::Register(SceneName::Config, BuildConfigScene);
  engine::SceneRegistry::Register(SceneName::Profile, BuildProfileScene);
  engine::SceneRegistry::Register(SceneName::SelectTrophy, BuildSelectTrophyScene);
  // A minimal stand-in: the characters' own "EditFavoriteCard" takes its place.
  engine::SceneRegistry::Register(SceneName::EditFavoriteCard, BuildEditFavoriteCardScene);
  engine::SceneRegistry::Register(SceneName::ScenarioCollectionTop, BuildScenarioCollectionTopScene);
  engine::SceneRegistry::Register(SceneName::ScenarioCollection, BuildScenarioCollectionScene);
  engine::SceneRegistry::Register(SceneName::ReceiveMigrationCode, BuildReceiveMigrationCodeScene);
  engine::SceneRegistry::Register(SceneName::MigrationCodeConfirmation, BuildMigrationCodeConfirmationScene);
  engine::SceneRegistry::Register(SceneName::DataMigration, BuildDataMigrationScene);
  engine::SceneRegistry::Register(SceneName::ShopTop, BuildShopTopScene);
  // Loaded from two places: the shared navigation after a server answer, and the deck screen with
  // event data or none. The builder must therefore produce a scene that works without a filler.
  engine::SceneRegistry::Register(SceneName::RankingEventStageSelect, BuildRankingEventStageSelectScene);
  engine::SceneRegistry::Register(SceneName::Scenario, BuildScenarioScene);
  // This scene's model sends the player on to Home or back to Title, so both of those names must
  // be registered too.
  engine::SceneRegistry::Register(SceneName::AssetDownload, BuildAssetDownloadScene);
  // Opened in place of the purchase shop when the server's answer has no birth information.
  engine::SceneRegistry::Register(SceneName::AgeInput, BuildAgeInputScene);
  engine::SceneRegistry::Register(SceneName::IapShop, BuildIapShopScene);
  engine::SceneRegistry::Register(SceneName::StaminaRecover, BuildStaminaRecoverScene);
  engine::SceneRegistry::Register(SceneName::Storage, BuildStorageScene);
  engine::SceneRegistry::Register(SceneName::Craft, BuildCraftScene);
  engine::SceneRegistry::Register(SceneName::Bastion, BuildBastionScene);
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

// Gives the platform the name without exposing the splash scene's header to callers.
const std::string& FirstSceneName() { return SplashSceneName; }

}  // namespace Vantor
