#pragma once

namespace Vantor {

// The second number of a character voice's name ("voice_chara_{character}_{type}").
enum class VoiceType {
  Title = 1,
  BattleStart = 3,
  BattleSpawn = 4,
  BattleAttack = 5,
  BattleSupport = 6,
  BattleNextWave = 7,
  BattleLastWave = 8,
  BattleLeaderSkill = 9,
  BattleKnockBack = 10,
  BattleDown = 11,
  BattleRaiseTension = 12,
  BattleWin = 13,
  GachaNewCardOrCardDetail = 14,
  LoginBonus = 16,
  ExplorationFinish = 17,
};

}  // namespace Vantor
