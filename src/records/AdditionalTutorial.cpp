/*
 * Maps each one-time explanation to its picture names, in a single table shared by all callers.
 */
#include "records/AdditionalTutorial.h"

namespace Vantor {

const std::map<AdditionalTutorial::Type, std::vector<std::string>>& AdditionalTutorial::ImageNameDic() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference. Each Type value has an entry here, and a new one needs its own.
  static const std::map<Type, std::vector<std::string>> dic = {
      {Type::Bastion, {"tutorial_img_base_lvup"}},
      {Type::Mission, {"tutorial_img_mission"}},
      {Type::Enhance, {"tutorial_img_status_up"}},
      {Type::Battle, {"tutorial_img_main_battle"}},
      {Type::BattleHint, {"tutorial_img_lvup"}},
      {Type::Deck, {"tutorial_img_deck"}},
      {Type::Exploration, {"tutorial_img_exploration"}},
      {Type::Gacha, {"tutorial_img_gacha"}},
      {Type::LeaderSkill, {"tutorial_img_leader_skill"}},
      {Type::ExchangeBattleEvent, {"tutorial_img_exchange_battle_event_1", "tutorial_img_exchange_battle_event_2"}},
      {Type::RankingEvent, {"tutorial_img_ranking_event_1", "tutorial_img_ranking_event_2"}},
  };
  return dic;
}

}  // namespace Vantor
