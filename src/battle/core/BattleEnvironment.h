#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "audio/VoiceType.h"
#include "data/BattleStageSettingData.h"
#include "data/CardParameterData.h"

namespace Vantor {

// Everything the simulation reaches outside itself comes through these small interfaces, handed
// in by the battle root; tests and the headless runner pass their own. Master data is read from
// the one MasterData store.

// The frame's scaled time: 0 while the global time scale is 0, doubled at battle speed 2.
class IBattleFrameTime {
 public:
  virtual ~IBattleFrameTime() = default;
  virtual float DeltaTime() const = 0;
};

// Every random draw of the battle, in the order the rules make them.
class IBattleRandom {
 public:
  virtual ~IBattleRandom() = default;
  // Uniform, both ends possible.
  virtual float Range(float min, float max) = 0;
  // Uniform in [min, max); min when max <= min.
  virtual int32_t Range(int32_t min, int32_t max) = 0;
  // One draw of 1..100, won when it is at most the percent: 100 or more always wins, 0 or less
  // never, and the draw is made whatever the percent.
  bool DrawLotByPercent(int32_t percent) { return Range(1, 101) <= percent; }
};

// Whether the overlay blocks input (the input blocker or the connecting indicator shows).
class IBattleInputBlocker {
 public:
  virtual ~IBattleInputBlocker() = default;
  virtual bool IsBlocking() const = 0;
};

// Music, sounds and voices, fire and forget.
class IBattleSoundSink {
 public:
  virtual ~IBattleSoundSink() = default;
  virtual void PlayCharacterVoiceByCardId(int32_t cardId, VoiceType voiceType) = 0;
  virtual void PlayBattlePlayerAttackSe() = 0;
  virtual void PlayBattleReceiveDamageSe() = 0;
  virtual void PlayBattleUseItemSe() = 0;
  virtual void PlayVictoryBgm() = 0;
  // Music id n, 1-based; the music already playing is not restarted.
  virtual void ChangeBgmById(int32_t id) = 0;
};

// What the battle reads of the player's state.
class IBattlePlayerState {
 public:
  virtual ~IBattlePlayerState() = default;
  // The owned card's computed parameters (the tutorial's dummy card while the tutorial runs), or
  // null when the player does not own it.
  virtual const CardParameterData* GetCardParameter(int32_t cardId) const = 0;
};

// What the unit and card models read of, and report to, the stage's side of the battle (the
// bastions, the stage's bonus effects, the challenge and ranking counters), which the battle
// root owns.
class IBattleStageSide {
 public:
  virtual ~IBattleStageSide() = default;
  virtual int32_t EnemyBastionX() const = 0;
  // The percentage the stage's effects of that kind add for a player unit of the card.
  virtual int32_t SumStageEffectValue(int32_t cardId, StageEffectType effectType) const = 0;
  // A player unit was defeated: the challenge counter and the ranking counter.
  virtual void OnDefeatedPlayerUnit() = 0;
  virtual void OnHitPlayerUnitCriticalAttack() = 0;
  // Every damage dealt to a living enemy unit, as dealt.
  virtual void OnEnemyUnitReceiveDamage(int32_t damage) = 0;
};

struct BattleEnvironment {
  const IBattleFrameTime& Time;
  IBattleRandom& Random;
  const IBattleInputBlocker& InputBlocker;
  IBattleSoundSink& Sound;
  const IBattlePlayerState& PlayerState;
  IBattleStageSide& StageSide;
};

// The engine's frame clock.
class EngineBattleFrameTime final : public IBattleFrameTime {
 public:
  float DeltaTime() const override;
};

// A fixed step, for the headless runner and tests.
class FixedBattleFrameTime final : public IBattleFrameTime {
 public:
  explicit FixedBattleFrameTime(float deltaTime = 0) : deltaTime_(deltaTime) {}
  float DeltaTime() const override { return deltaTime_; }
  void SetDeltaTime(float deltaTime) { deltaTime_ = deltaTime; }

 private:
  float deltaTime_;
};

// The engine's one global generator, never seeded by the program.
class EngineBattleRandom final : public IBattleRandom {
 public:
  float Range(float min, float max) override;
  int32_t Range(int32_t min, int32_t max) override;
};

// A generator of the battle's own: the same seed replays the same draws on every platform.
class SeededBattleRandom final : public IBattleRandom {
 public:
  explicit SeededBattleRandom(uint64_t seed) : engine_(seed) {}
  float Range(float min, float max) override;
  int32_t Range(int32_t min, int32_t max) override;

 private:
  std::mt19937_64 engine_;  // its output sequence is fixed by the standard
};

// The global overlay's blocker.
class GlobalCanvasInputBlocker final : public IBattleInputBlocker {
 public:
  bool IsBlocking() const override;
};

// The audio manager; silent while there is none.
class AudioManagerBattleSoundSink final : public IBattleSoundSink {
 public:
  void PlayCharacterVoiceByCardId(int32_t cardId, VoiceType voiceType) override;
  void PlayBattlePlayerAttackSe() override;
  void PlayBattleReceiveDamageSe() override;
  void PlayBattleUseItemSe() override;
  void PlayVictoryBgm() override;
  void ChangeBgmById(int32_t id) override;
};

// The one player state (the tutorial's dummy cards while the tutorial runs).
class UserDataBattlePlayerState final : public IBattlePlayerState {
 public:
  const CardParameterData* GetCardParameter(int32_t cardId) const override;
};

}  // namespace Vantor
