/*
 * Connects the battle's interfaces to the running program by forwarding clock, random draws, input
 * blocking, sound and player state to global services. The seeded generator is the exception: it
 * computes draws from its own state, so the order of calls decides the results. The audio manager
 * is fetched anew for each sound, so none is held between calls.
 */
#include "battle/core/BattleEnvironment.h"

#include "audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/GlobalCanvas.h"
#include "player/UserData.h"

namespace Vantor {

float EngineBattleFrameTime::DeltaTime() const { return engine::Time::DeltaTime(); }

float EngineBattleRandom::Range(float min, float max) { return engine::Random::Range(min, max); }

int32_t EngineBattleRandom::Range(int32_t min, int32_t max) { return engine::Random::Range(min, max); }

// The shift keeps the top 53 of 64 bits, which a double holds exactly, and the largest draw
// divides to exactly 1. With min 2 and max 6, a unit of 0.25 gives 3.
float SeededBattleRandom::Range(float min, float max) {
  // 53 random bits scaled onto [0, 1] with both ends reachable.
  const double unit = static_cast<double>(engine_() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1);
  return min + (max - min) * static_cast<float>(unit);
}

int32_t SeededBattleRandom::Range(int32_t min, int32_t max) {
  // Returning here uses up no draw and keeps the span below from being 0, which the modulo could
  // not take.
  if (max <= min) return min;
  // Subtracted in 64 bits, since a range from -2000000000 to 2000000000 has a span too large for
  // int32_t.
  const uint64_t span = static_cast<uint64_t>(int64_t{max} - int64_t{min});
  // Draws above the last whole multiple of the span are redrawn, so that no value is favoured.
  const uint64_t accepted = std::mt19937_64::max() - std::mt19937_64::max() % span;
  uint64_t draw = engine_();
  while (draw >= accepted) draw = engine_();
  // With min 1 and a span of 100, a draw ending in 37 gives 38.
  return static_cast<int32_t>(int64_t{min} + static_cast<int64_t>(draw % span));
}

bool GlobalCanvasInputBlocker::IsBlocking() const { return GlobalCanvas::IsBlocking(); }

void AudioManagerBattleSoundSink::PlayCharacterVoiceByCardId(int32_t cardId, VoiceType voiceType) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCharacterVoiceByCardId(cardId, voiceType);
}

void AudioManagerBattleSoundSink::PlayBattlePlayerAttackSe() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBattlePlayerAttackSe();
}

void AudioManagerBattleSoundSink::PlayBattleReceiveDamageSe() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBattleReceiveDamageSe();
}

void AudioManagerBattleSoundSink::PlayBattleUseItemSe() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBattleUseItemSe();
}

void AudioManagerBattleSoundSink::PlayVictoryBgm() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayVictoryBgm();
}

void AudioManagerBattleSoundSink::ChangeBgmById(int32_t id) {
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeBgmById(id);
}

const CardParameterData* UserDataBattlePlayerState::GetCardParameter(int32_t cardId) const {
  return UserData::Instance().CharacterCardData.GetCardParameter(cardId);
}

}  // namespace Vantor
