// Every sample answer under fixtures/api reads into its record key for key: each key of the file is
// one the record declares, and every member the record declares, nested ones too, comes out set and
// writes back as the file has it, in the file's order. A key spelt differently on the two sides
// reads without any error and leaves a member at its default, so nothing else would notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/testing/EngineFixture.h"
#include "network/ApiResponseSchema.h"
#include "network/ApiType.h"
#include "engine/testing/TestPaths.h"

namespace Vantor::Network {
namespace {

namespace fs = std::filesystem;
namespace R = ApiResponseSchema;
namespace D = ApiResponseSchema::Definition;
using engine::json::Value;

const fs::path kSampleDir = engine::testing::SourceDir() / "fixtures" / "api";

// Zero, false, null, an empty text, list or object: what a member the body did not fill holds.
bool IsUnset(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Null:
      return true;
    case Value::Kind::Bool:
      return !v.AsBool();
    case Value::Kind::Int:
    case Value::Kind::UInt:
      return v.AsUInt64() == 0;
    case Value::Kind::Double:
      return v.AsDouble() == 0;
    case Value::Kind::String:
      return v.AsString().empty();
    case Value::Kind::Array:
      return v.AsArray().empty();
    case Value::Kind::Object:
      return v.AsObject().empty();
  }
  return true;
}

std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// `written` is what the record wrote: exactly its declared members, nested records' too.
void Compare(const Value& sample, const Value& written, const std::string& path, std::vector<std::string>& faults) {
  if (written.IsObject() && sample.IsObject() && !written.AsObject().empty()) {
    bool sameKeys = true;
    std::string writtenOrder, sampleOrder;
    for (const auto& [key, value] : written.AsObject()) {
      writtenOrder += " " + key;
      const Value* given = sample.Find(key);
      if (given) {
        Compare(*given, value, Join(path, key), faults);
      } else {
        sameKeys = false;
        faults.push_back(Join(path, key) + ": declared, but the sample lacks it");
      }
    }
    for (const auto& [key, value] : sample.AsObject()) {
      sampleOrder += " " + key;
      if (!written.Find(key)) {
        sameKeys = false;
        faults.push_back(Join(path, key) + ": not a declared key");
      }
    }
    // The samples list the keys in the wire's order, which is also the order the record writes.
    if (sameKeys && writtenOrder != sampleOrder) {
      faults.push_back((path.empty() ? "members" : path) + ": written as" + writtenOrder + ", not" + sampleOrder);
    }
    return;
  }
  if (written.IsArray() && sample.IsArray() && !written.AsArray().empty() &&
      written.AsArray().size() == sample.AsArray().size()) {
    for (std::size_t i = 0; i < written.AsArray().size(); ++i) {
      Compare(sample.AsArray()[i], written.AsArray()[i], path + "[" + std::to_string(i) + "]", faults);
    }
    return;
  }
  if (IsUnset(written)) {
    faults.push_back(path + ": left unset");
  } else if (!(written == sample)) {
    faults.push_back(path + ": reads back as " + engine::json::Write(written) + ", not " +
                     engine::json::Write(sample));
  }
}

template <class T>
std::vector<std::string> Faults(const std::string& text) {
  auto record = engine::json::Read<T>(text);
  if (!record) return {"does not read: " + record.error().Message()};
  auto sample = engine::json::Read<Value>(text);
  auto written = engine::json::Read<Value>(engine::json::Write(*record));
  if (!sample || !written) return {"not JSON"};
  std::vector<std::string> faults;
  Compare(*sample, *written, "", faults);
  return faults;
}

struct Sample {
  std::optional<ApiType> call;
  std::string_view file;  // without ".json"
  std::string_view record;
  std::vector<std::string> (*faults)(const std::string& text);
};

#define VANTOR_SAMPLE(call, Record) Sample{ApiType::call, #call, #Record, &Faults<R::Record>}

// The ranking answers are read as their base by the senders; each derived record declares its
// members again, so both are checked.
const Sample kSamples[] = {
    Sample{std::nullopt, "Error", "Error", &Faults<R::Error>},
    VANTOR_SAMPLE(Register, RegisterApi),
    VANTOR_SAMPLE(Login, LoginApi),
    VANTOR_SAMPLE(TutorialComplete, TutorialCompleteApi),
    VANTOR_SAMPLE(Home, HomeApi),
    VANTOR_SAMPLE(StaminaRecoverWithGem, StaminaRecoverWithGemApi),
    VANTOR_SAMPLE(StaminaRecoverWithItem, StaminaRecoverWithItemApi),
    VANTOR_SAMPLE(BastionLevelUp, BastionLevelUpApi),
    VANTOR_SAMPLE(BastionUnreceivedMissions, BastionUnreceivedMissionsApi),
    VANTOR_SAMPLE(StorageLevelUp, StorageLevelUpApi),
    VANTOR_SAMPLE(StorageDisposeItem, StorageDisposeItemApi),
    VANTOR_SAMPLE(Scenarios, ScenariosApi),
    VANTOR_SAMPLE(Explorations, Explorations),
    VANTOR_SAMPLE(ExplorationStart, ExplorationStartApi),
    VANTOR_SAMPLE(ExplorationFinish, ExplorationFinishApi),
    VANTOR_SAMPLE(ExplorationSkip, ExplorationSkipApi),
    VANTOR_SAMPLE(Stages, Stages),
    VANTOR_SAMPLE(ExchangeEventStages, ExchangeEventStagesApi),
    VANTOR_SAMPLE(RankingEventStages, RankingEventStagesApi),
    VANTOR_SAMPLE(StageStart, StageStartApi),
    VANTOR_SAMPLE(StageFinish, StageFinishApi),
    VANTOR_SAMPLE(StageSkip, StageSkipApi),
    VANTOR_SAMPLE(StageContinue, StageContinueApi),
    VANTOR_SAMPLE(StageFinishForRanking, StageFinishForRankingApi),
    VANTOR_SAMPLE(ExchangeEvents, ExchangeEventsApi),
    VANTOR_SAMPLE(ExchangeEventExchange, ExchangeEventExchangeApi),
    VANTOR_SAMPLE(RankingEventRankingForTop, RankingEventRankingBase),
    VANTOR_SAMPLE(RankingEventRankingForTop, RankingEventRankingForTopApi),
    VANTOR_SAMPLE(RankingEventRankingForMe, RankingEventRankingBase),
    VANTOR_SAMPLE(RankingEventRankingForMe, RankingEventRankingForMeApi),
    VANTOR_SAMPLE(RankingEventRankingForBorder, RankingEventRankingBase),
    VANTOR_SAMPLE(RankingEventRankingForBorder, RankingEventRankingForBorderApi),
    VANTOR_SAMPLE(Tray, TrayApi),
    VANTOR_SAMPLE(TrayReceive, TrayReceiveApi),
    VANTOR_SAMPLE(TrayReceiveEach, TrayReceiveEachApi),
    VANTOR_SAMPLE(TrayHistories, TrayHistoriesApi),
    VANTOR_SAMPLE(Missions, MissionsApi),
    VANTOR_SAMPLE(MissionReceive, MissionReceiveApi),
    VANTOR_SAMPLE(MissionReceiveEach, MissionReceiveEachApi),
    VANTOR_SAMPLE(TrophyMissionReceive, TrophyMissionReceiveApi),
    VANTOR_SAMPLE(TrophyMissionReceiveEach, TrophyMissionReceiveEachApi),
    VANTOR_SAMPLE(Decks, DecksApi),
    VANTOR_SAMPLE(DeckBuild, DeckBuildApi),
    VANTOR_SAMPLE(DeckUpdateName, DeckUpdateNameApi),
    VANTOR_SAMPLE(DeckUpdateMember, DeckUpdateMemberApi),
    VANTOR_SAMPLE(DeckUpdateItem, DeckUpdateItemApi),
    VANTOR_SAMPLE(DeckSwapMember, DeckSwapMemberApi),
    VANTOR_SAMPLE(DeckSwapItem, DeckSwapItemApi),
    VANTOR_SAMPLE(Gachas, GachasApi),
    VANTOR_SAMPLE(GachaRate, GachaRateApi),
    VANTOR_SAMPLE(GachaDraw, GachaDrawApi),
    VANTOR_SAMPLE(GachaTrades, GachaTradesApi),
    VANTOR_SAMPLE(GachaTrade, GachaTradeApi),
    VANTOR_SAMPLE(CraftSync, CraftSyncApi),
    VANTOR_SAMPLE(CraftSkipWithSync, CraftSkipWithSyncApi),
    VANTOR_SAMPLE(FacilityLevelUpWithSync, FacilityLevelUpWithSyncApi),
    VANTOR_SAMPLE(CharacterBuildUpExp, CharacterBuildUpExpApi),
    VANTOR_SAMPLE(CharacterSkillUp, CharacterSkillUpApi),
    VANTOR_SAMPLE(CharacterLeaderSkillUp, CharacterLeaderSkillUpApi),
    VANTOR_SAMPLE(CharacterRankUp, CharacterRankUpApi),
    VANTOR_SAMPLE(ResourceMetadata, ResourceMetadataApi),
    VANTOR_SAMPLE(ProfileUpdateNickname, ProfileUpdateNicknameApi),
    VANTOR_SAMPLE(ProfileBirthMonth, ProfileBirthMonthApi),
    VANTOR_SAMPLE(ProfileUpdateTrophy, ProfileUpdateTrophyApi),
    VANTOR_SAMPLE(ProfileUpdateFavoriteCard, ProfileUpdateFavoriteCardApi),
    VANTOR_SAMPLE(Purchases, PurchasesApi),
    VANTOR_SAMPLE(PurchaseIOS, PurchaseIosApi),
    VANTOR_SAMPLE(PurchaseAndroid, PurchaseAndroidApi),
    VANTOR_SAMPLE(Migration, MigrationApi),
    VANTOR_SAMPLE(MigrationUpdate, MigrationUpdateApi),
    VANTOR_SAMPLE(MigrationMigrate, MigrationMigrateApi),
    VANTOR_SAMPLE(Trophies, TrophiesApi),
};

#undef VANTOR_SAMPLE

TEST(ResponseSamples, EverySampleReadsIntoItsRecordKeyForKey) {
  for (const Sample& sample : kSamples) {
    const fs::path path = kSampleDir / (std::string(sample.file) + ".json");
    ASSERT_TRUE(fs::exists(path)) << path;
    for (const std::string& fault : sample.faults(engine::testing::ReadFile(path))) {
      ADD_FAILURE() << sample.file << ".json as " << sample.record << ": " << fault;
    }
  }
}

// No call answers with this one; its keys are checked all the same.
TEST(ResponseSamples, TheRecordNoCallReturnsHasTheSameKeys) {
  EXPECT_EQ(Faults<D::ExpCharacter>(R"({"id":11001,"exp":250})"), std::vector<std::string>{});
}

TEST(ResponseSamples, EveryCallThatAnswersHasASampleAndEverySampleACall) {
  std::set<ApiType> covered;
  std::set<std::string> listed;
  for (const Sample& sample : kSamples) {
    if (sample.call) covered.insert(*sample.call);
    listed.insert(std::string(sample.file) + ".json");
  }
  const std::set<ApiType> answerless = {ApiType::StageGiveUp, ApiType::MigrationCancel};
  for (int32_t n = 0; n <= static_cast<int32_t>(ApiType::Trophies); ++n) {
    const auto call = static_cast<ApiType>(n);
    EXPECT_NE(covered.contains(call), answerless.contains(call)) << "call " << n;
  }
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(kSampleDir)) {
    if (entry.path().extension() == ".json") files.insert(entry.path().filename().string());
  }
  EXPECT_EQ(files, listed);
}

TEST(ResponseSamples, TheCheckNamesTheMemberThatIsWrong) {
  using Check = std::vector<std::string> (*)(const std::string&);
  struct Case {
    Check check;
    const char* body;
    std::vector<std::string> faults;
  } cases[] = {
      {&Faults<D::VirtualCurrency>, R"({"free_amount":150,"paid_amount":980})", {}},
      {&Faults<D::VirtualCurrency>,
       R"({"free_amount":150,"paid_amonut":980})",
       {"paid_amount: declared, but the sample lacks it", "paid_amonut: not a declared key"}},
      {&Faults<D::FacilityQueue>,
       R"({"id":1,"level":2,"product_queue":[{"craft_id":30,"frame_number":1,"order":1,"pushed_at":5,)"
       R"("finish_at":6}],"unlocked_count":3})",
       {"product_queue[0].finished_at: declared, but the sample lacks it",
        "product_queue[0].finish_at: not a declared key"}},
      {&Faults<D::Item>, R"({"count":4,"id":3301})", {"members: written as id count, not count id"}},
      {&Faults<D::Item>, R"({"id":3301,"count":0})", {"count: left unset"}},
      {&Faults<D::Deck>, R"({"id":1,"name":"","members":[11001],"items":[]})",
       {"name: left unset", "items: left unset"}},
      {&Faults<D::Deck>, R"({"id":1,"name":"D","members":[11001,null],"items":[2201]})", {"members[1]: left unset"}},
      {&Faults<D::BattleEvent>, R"({"event_id":null,"started_at":1,"finished_at":2})", {"event_id: left unset"}},
      {&Faults<R::TrayReceiveApi>, R"({"received_result":{"id":501,"status":1},"all_items":null})", {"all_items: left unset"}},
      {&Faults<D::Item>, R"({"id":"3301","count":1})", {"does not read: id: expected integer, got string"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.check(c.body), c.faults) << c.body;
}

}  // namespace
}  // namespace Vantor::Network
