/*
 * Gives each screen's scene name one shared string constant, so that code asking SceneLoader for a
 * change and code comparing the current scene use the same spelling. SceneSwitchUi compares six of
 * them with the current scene to choose the highlighted button, and loads four of those six
 * directly on a press. Being inline, each constant is one object across all sources that include
 * the header, and being std::string it binds to the loader's const reference without building a
 * temporary.
 */
#pragma once

#include <string>

namespace Vantor {

// The names of the scenes the scene loader is given; each value is its own name.
struct SceneName {
  static inline const std::string TutorialGuide = "TutorialGuide";
  static inline const std::string WebView = "WebView";
  static inline const std::string Title = "Title";
  static inline const std::string TitleMenu = "TitleMenu";
  static inline const std::string AssetDownload = "AssetDownload";
  // The bar matches names by whole-string, case-sensitive equality, so a scene reported under any
  // other spelling leaves its button plain and pressable.
  static inline const std::string Home = "Home";
  static inline const std::string LoginBonus = "LoginBonus";
  static inline const std::string Bastion = "Bastion";
  static inline const std::string Scenario = "Scenario";
  static inline const std::string GiftTray = "GiftTray";
  static inline const std::string GiftHistory = "GiftHistory";
  static inline const std::string Craft = "Craft";
  static inline const std::string Menu = "Menu";
  // The bar highlights its exploration button by this name but does not load it by name: a press
  // goes through the top scene's model.
  static inline const std::string Exploration = "Exploration";
  // As with Exploration, the bar uses this for the highlight only and leaves the change to the
  // model. The other Gacha names have no button, so as the current scene they highlight none.
  static inline const std::string GachaTop = "GachaTop";
  static inline const std::string GachaTradeShop = "GachaTradeShop";
  static inline const std::string GachaAnimation = "GachaAnimation";
  static inline const std::string GachaRateDetail = "GachaRateDetail";
  static inline const std::string GachaResult = "GachaResult";
  static inline const std::string DeckSelect = "DeckSelect";
  static inline const std::string DeckMemberSelect = "DeckMemberSelect";
  static inline const std::string DeckItemSelect = "DeckItemSelect";
  static inline const std::string CharaEnhance = "CharaEnhance";
  // This, not CharaEnhance, is where the bar's character button leads and what lights it.
  static inline const std::string CharaEnhanceSelect = "CharaEnhanceSelect";
  static inline const std::string CharaDetail = "CharaDetail";
  static inline const std::string StageSelect = "StageSelect";
  static inline const std::string EventStageSelect = "EventStageSelect";
  // The bar's battle button is tied to this name alone; "Battle" is a different string and does
  // not match it.
  static inline const std::string BattleTop = "BattleTop";
  static inline const std::string BattleEventTop = "BattleEventTop";
  static inline const std::string Battle = "Battle";
  static inline const std::string StaminaRecover = "StaminaRecover";
  static inline const std::string Storage = "Storage";
  static inline const std::string DisposeItem = "DisposeItem";
  static inline const std::string Mission = "Mission";
  static inline const std::string ItemDetail = "ItemDetail";
  static inline const std::string ShopTop = "ShopTop";
  static inline const std::string IapShop = "IapShop";
  static inline const std::string GemConfirmation = "GemConfirmation";
  static inline const std::string AgeInput = "AgeInput";
  static inline const std::string Config = "Config";
  static inline const std::string ReceiveMigrationCode = "ReceiveMigrationCode";
  static inline const std::string MigrationCodeConfirmation = "MigrationCodeConfirmation";
  static inline const std::string DataMigration = "DataMigration";
  static inline const std::string Profile = "Profile";
  static inline const std::string EditUserName = "EditUserName";
  static inline const std::string EditFavoriteCard = "EditFavoriteCard";
  static inline const std::string SelectTrophy = "SelectTrophy";
  static inline const std::string ExchangeShopTop = "ExchangeShopTop";
  static inline const std::string ExchangeShop = "ExchangeShop";
  static inline const std::string ExchangeItem = "ExchangeItem";
  static inline const std::string ExchangeEventStageSelect = "ExchangeEventStageSelect";
  static inline const std::string ExchangeEventBonusCard = "ExchangeEventBonusCard";
  static inline const std::string BattleSkipAnimation = "BattleSkipAnimation";
  static inline const std::string ScenarioCollectionTop = "ScenarioCollectionTop";
  static inline const std::string ScenarioCollection = "ScenarioCollection";
  static inline const std::string RankingEventStageSelect = "RankingEventStageSelect";
  static inline const std::string RankingEventBonusCard = "RankingEventBonusCard";
  static inline const std::string Ranking = "Ranking";
  static inline const std::string RankingEventRewardList = "RankingEventRewardList";
  // Development screens, reached by name only.
  static inline const std::string ScenarioDebug = "ScenarioDebug";
  static inline const std::string SpineDebug = "SpineDebug";
  static inline const std::string Friend = "Friend";
};

}  // namespace Vantor
