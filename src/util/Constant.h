#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"
#include "util/AssetBundleName.h"

namespace Vantor {

// The fixed values of the application that are no master data: the same for every player
// and every server.
struct Constant {
  static constexpr int DefaultFps = 60;
  // The one-time review request waits for this bastion level.
  static constexpr int RequestReviewBastionLevel = 3;
  // The prologue's chapter in the scenario tables (the same number as the tutorial's dummy
  // stage, in another table).
  static constexpr int PrologueScenarioChapterId = 999999999;
  static constexpr std::string_view ProjectNameSpace = "Vantor";
  static constexpr std::string_view ProjectName = "Zelk";
  static constexpr std::string_view AppCodeName = "zelk";
  static constexpr std::string_view ProjectPath = "Assets/Zelk";
  static constexpr std::string_view AndroidNativePluginClassName = "vantor.android.plugin.VantorAndroidPlugin";
  // No iOS build exists; nothing reads it on this platform.
  static constexpr std::string_view AppleId = "";

  struct Stamina {
    static constexpr int RecoverIntervalSec = 180;
    // Recoveries with gems or the stamina item stop here.
    static constexpr int Limit = 999;
  };

  struct ItemId {
    // The gem total is the free and the paid item together.
    static constexpr int FreeGem = 21;
    static constexpr int PaidGem = 22;
    static constexpr int SkipTicket = 120001;
    static constexpr int StaminaItem = 130001;
  };

  struct Ui {
    static constexpr engine::Color FocusedBaseColor = engine::Color::FromBytes(255, 106, 0);
    static constexpr engine::Color UnfocusedBaseColor = engine::Color::FromBytes(255, 255, 255);
    static constexpr engine::Color HomeBarButtonOnColor = engine::Color::FromBytes(255, 106, 0);
    static constexpr engine::Color HomeBarButtonOffColor = engine::Color::FromBytes(73, 77, 81);
  };

  struct AssetBundle {
    // A downloaded bundle holds its content as one text asset: this prefix and its name.
    static constexpr std::string_view UnencryptedPrefix = "unencrypted_";
    // Kept loaded when a scene's bundles are dropped.
    static constexpr std::array<std::string_view, 3> PersistentSpriteAtlasList{
        AssetBundleName::ItemIcons, AssetBundleName::ExplorationDetails, AssetBundleName::CardIcons};

    // Patterns over asset names.
    struct FileNamePattern {
      static constexpr std::string_view Sd = R"(^spine_sd_\d+$)";
      static constexpr std::string_view ScenarioCharacter = R"(^spine_sc_\d+$)";
    };
  };

  struct Kpi {
    struct AppsFlyer {
      // Bastion levels whose reaching is sent as an attribution event.
      static constexpr std::array<int, 5> TrackBastionLevelUpTargetLevelList{20, 23, 25, 27, 30};
    };
  };

  struct Craft {
    // Seconds of one priced unit when a craft is skipped with gems.
    static constexpr int RequiredGemForSkipUnitSec = 30;
    static constexpr int SavedRecentRecipeCountMax = 18;
    static constexpr int CraftRecipeDisplayedCountMax = 18;
    static constexpr float CraftViewUpdateInterval = 0.5f;
  };

  struct Asset {
    static constexpr std::string_view SpriteAtlasTextureDirectoryName = "SpriteAtlasTextures";
  };

  struct Card {
    static constexpr int DefaultTension = 1;
    static constexpr int UnitTypeCount = 5;
    static constexpr int LevelMin = 1;
    static constexpr int RarityCount = 4;
    static constexpr int InitialSkillLevel = 1;
    static constexpr int SkillLevelMax = 5;
    static constexpr int SkillCountMax = 3;
    static constexpr int InitialLeaderSkillLevel = 1;
    static constexpr int LeaderSkillLevelMax = 5;
    static constexpr int InitialRank = 1;
    static constexpr int RankMax = 5;
    static constexpr int TotalDeckCount = 10;
  };

  struct Exploration {
    static constexpr int DefaultPlaceId = 1;
    // Seconds of one priced unit when an exploration is skipped with gems.
    static constexpr int RequiredGemForSkipUnitSec = 900;
    static constexpr int SlotCountMax = 5;
  };

  struct Battle {
    static constexpr int FirstChapterId = 1;
    static constexpr int ChallengeCountMax = 3;
    static constexpr int DefaultActiveDeckId = 1;
    static constexpr int DeckCardSlotCount = 6;
    // Master distances times this are the battle's integer position units.
    static constexpr int BattleFieldScale = 1000;
    // Position units times this are the field view's units.
    static constexpr float BattleUnitPositionMultiplier = 0.001f;
    static constexpr float CriticalAttackDamageRate = 2.0f;
    static constexpr float FreezeSec = 5.0f;
    static constexpr int UnitLineCount = 3;
    static constexpr int PlayerUnitTensionMax = 5;
    static constexpr int PlayerTowerX = 0;
  };

  struct Math {
    static constexpr int SecondsPerMinute = 60;
    static constexpr int MinutesPerHour = 60;
    static constexpr int HoursPerDay = 24;
    static constexpr int SecondsPerHour = 3600;
    static constexpr int SecondsPerDay = 86400;
  };
};

}  // namespace Vantor
