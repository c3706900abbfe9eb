// The battle's frame: the battle model's step, the unit animations and the engine around them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/root/BattleModel.h"
#include "battle/root/HeadlessBattleView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tools/battle-run/BattleRun.h"

namespace {

std::atomic<std::size_t> g_allocations{0};

}  // namespace

// Every allocation of the program is counted; kept out of line, so that the compiler pairs them
// with nothing but each other.
[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Vantor {
namespace {

using BattleRun::Options;
using BattleRun::SampleGame;

constexpr int32_t kMidLane = -2000000;
constexpr int32_t kEndlessHp = 1000000000;

// Deck cards and enemies that hit an area, and some that do not.
const std::vector<std::optional<int32_t>> kDeck = {41001, 21002, 61001, 81001, 11001, 252001};
const int32_t kEnemies[] = {104, 108, 109, 110, 101, 106};

// Never falls, and is knocked back where it stands, so that the fight stays where it is.
void MakeEndless(BattleUnitBaseData& unit, int32_t x) {
  unit.HpMax = kEndlessHp;
  unit.ChangeHp(kEndlessHp);
  unit.DefaultKnockBackMoveSpeed = 0;
  unit.CurrentX = x;
}

// Nothing leaves the benchmark.
class NoServer final : public IBattleApiSender {
 public:
  void SendApi(ApiType, const BattleApiRequestBody&, Model::OnSuccess, Model::OnFail) override {}
  engine::Task<bool> SendApiWithResult(ApiType, const BattleApiRequestBody&, Model::OnSuccess) override {
    co_return false;
  }
};

// A battle on its own object, without waves: the lane holds the given units (six of the deck,
// the rest enemies, facing each other around mid-lane, none of them ever falling), the special
// unit, and conditions that never run out.
class LaneBattle {
 public:
  LaneBattle(SampleGame& game, int units, int conditions) {
    engine::SceneRegistry::Register("Lane", [](engine::Scene& scene) { engine::GameObject::CreateIn(scene, "Lane"); });
    engine::SceneManager::LoadSceneAsync("Lane").Forget();
    game.Tick();
    engine::GameObject& root = engine::GameObject::Create("Battle");
    battle_ = &root.AddComponent<BattleModel>();
    battle_->SetApiSender(&noServer_);

    root.AddComponent<HeadlessBattleView>().Bind(*battle_);
    battle_->InitBattleInfo(5002, std::nullopt, "bench", 1, kDeck, {2201, std::nullopt, std::nullopt}, std::nullopt);
    battle_->Init();
    battle_->StateModel().ApplyBattleSpeed();
    BattleUnitModel& unitModel = battle_->UnitModel();
    const int players = std::min(units, 6);
    for (int slot = 0; slot < players; ++slot) {
      unitModel.SpawnPlayerUnit(battle_->CardModel().DeckCardDataList()[static_cast<std::size_t>(slot)]);
      MakeEndless(*unitModel.GetExistingPlayerUnit(*kDeck[static_cast<std::size_t>(slot)]), kMidLane + 40000 + slot * 20000);
    }
    for (int enemy = 0; enemy < units - players; ++enemy) {
      auto data = battle_->WaveModel().CreateEnemyUnitData(kEnemies[enemy % 6], 0);
      unitModel.SpawnEnemyUnit(data);
      MakeEndless(*data, kMidLane - (enemy % 10) * 15000);
    }
    battle_->ApplyDirectEffect(BattleDirectEffectType::SummonSpecialUnit, BattleTargetUnitRangeType::Player,
                               BattleUnitType::All, 0);
    for (const auto& unit : unitModel.UnitList()) {
      if (unit->Kind() == BattleUnitKind::PlayerSpecial) {
        static_cast<BattleUnitPlayerSpecialData&>(*unit).RemainActiveTime = 1e9f;
        unit->CurrentX = kMidLane + 200000;
      }
    }
    for (int i = 0; i < conditions; ++i) {
      const auto effect = static_cast<BattleContinuousEffectType>(1 + i % 4);
      const auto range = i % 2 == 0 ? BattleTargetUnitRangeType::Player : BattleTargetUnitRangeType::Monster;
      battle_->UnitConditionModel().AddCondition(BattleUnitConditionData(
          BattleContinuousEffectRequiredConditionType::None, 0, range, BattleUnitType::All, effect, 1,
          BattleUnitType::All, BattleEffectSourceType::BattleItem, std::nullopt, 0,
          BattleUnitConditionSourceData::FromItem(2201), std::nullopt, std::nullopt));
    }
    // Into the fight before the measure.
    for (int frame = 0; frame < 300; ++frame) game.Tick();
  }

  BattleModel& Battle() const { return *battle_; }

 private:
  NoServer noServer_;
  BattleModel* battle_ = nullptr;
};

void BM_BattleFrame(benchmark::State& state) {
  Options options;
  options.stageId = 5002;
  options.seed = 1;
  SampleGame game(options);
  if (!game.Error().empty()) {
    state.SkipWithError(game.Error().c_str());
    return;
  }
  LaneBattle lane(game, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::size_t unitsOnLane = lane.Battle().UnitModel().UnitDic().size();
  const std::size_t before = g_allocations.load();
  for (auto _ : state) game.Tick();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.counters["units"] = static_cast<double>(unitsOnLane);
  state.counters["conditions"] = static_cast<double>(lane.Battle().UnitConditionModel().CurrentConditionList().size());
  if (lane.Battle().StateModel().State() != BattleState::Playing) state.SkipWithError("the battle ended");
  if (!game.Reports().empty()) {
    std::string all;
    for (const auto& report : game.Reports()) all += report + " | ";
    state.SkipWithError(all.c_str());
  }
}
BENCHMARK(BM_BattleFrame)
    ->ArgsProduct({{10, 30, 60}, {0, 50, 200}})
    ->ArgNames({"units", "conditions"})
    ->Unit(benchmark::kMicrosecond);

// A whole battle of the sample game as the runner plays it: auto play with a few presses, 18 000
// frames (with this deck stage 5002 outlasts them).
void BM_ScriptedBattle(benchmark::State& state) {
  Options options;
  options.stageId = 5002;
  options.seed = 1;
  options.deck = {11001, 21001, 31001, std::nullopt, std::nullopt, std::nullopt};
  options.autoMode = true;
  options.frames = 18000;
  auto inputs = BattleRun::ParseInputs("900 item 0\n1800 pause\n1860 resume\n4000 item 0\n");
  options.inputs = *inputs;
  int32_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<SampleGame>(options);
    auto battle = std::make_unique<BattleRun::ScriptedBattle>(*game, options);
    state.ResumeTiming();
    while (battle->Frame() < options.frames && battle->State() == BattleRun::ScriptedBattle::Outcome::Playing) {
      battle->Step();
    }
    frames = battle->Frame();
    state.PauseTiming();
    battle.reset();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["time/frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScriptedBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace Vantor

BENCHMARK_MAIN();
