#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantor {

// The one-time feature explanations shown after the tutorial.
struct AdditionalTutorial {
  // Persisted by number in the player state.
  enum class Type : int32_t {
    Bastion = 1,
    Mission = 2,
    Enhance = 3,
    Battle = 4,
    BattleHint = 5,
    Deck = 6,
    Exploration = 7,
    Gacha = 8,
    LeaderSkill = 9,
    ExchangeBattleEvent = 10,
    RankingEvent = 11,
  };

  // The pictures of each explanation, in showing order.
  static const std::map<Type, std::vector<std::string>>& ImageNameDic();
};

}  // namespace Vantor
