/*
 * Turns story progress into animation names for the field. The public name builders each fetch a
 * list of scenario ids from the master data, let GetPhase compare it with the unlocked ids, and
 * pass the number to PhaseName. Facilities add a crafting suffix, or skip the phase entirely while
 * unbuilt.
 */
#include "data/FieldSpineUtil.h"

#include <algorithm>
#include <vector>

#include "data/GeneralSettingData.h"
#include "data/HomeSettingData.h"
#include "data/MasterData.h"
#include "data/RequireRecord.h"
#include "util/DataUtil.h"

namespace Vantor {
namespace {

std::string PhaseName(int phase) { return std::string(FieldSpineUtil::AnimationName::PhasePrefix) + std::to_string(phase); }

}  // namespace

int FieldSpineUtil::GetPhase(std::span<const int32_t> transformScenarioIdList,
                             std::span<const int32_t> unlockedScenarioIdList) {
  // Only the last unlocked entry counts; gaps before it are ignored. For the list 10, 20, 30 with
  // 10 and 30 unlocked, the index is 2 and the phase 4; with only 10 unlocked it is 0 and the
  // phase 2.
  const int index = DataUtil::FindLastIndex(transformScenarioIdList, [&](int32_t id) {
    return std::find(unlockedScenarioIdList.begin(), unlockedScenarioIdList.end(), id) != unlockedScenarioIdList.end();
  });
  return index < 0 ? BasePhase : index + 2;
}

std::string FieldSpineUtil::GetBastionAnimationName(std::span<const int32_t> unlockedScenarioIdList) {
  const auto general = MasterData::Instance().General();
  // A named vector makes both branches of the conditional lvalues, so the record's list is viewed
  // in place, not copied.
  const std::vector<int32_t> none;
  return PhaseName(GetPhase(general ? general->transform_bastion_scenario_id_list : none, unlockedScenarioIdList));
}

std::string FieldSpineUtil::GetMapBackgroundAnimationName(int32_t mapBackgroundId,
                                                          std::span<const int32_t> unlockedScenarioIdList) {
  const auto* background = FindRecord<MapBackgroundSettingData>(mapBackgroundId);
  const std::vector<int32_t> none;
  return PhaseName(GetPhase(background ? background->transform_scenario_id_list : none, unlockedScenarioIdList));
}

std::string FieldSpineUtil::GetFacilityAnimationName(int32_t facilityId, bool isConstructed, bool isCrafting,
                                                     std::span<const int32_t> unlockedScenarioIdList) {
  if (!isConstructed) return std::string(AnimationName::UnderConstruction);
  const auto* facility = FindRecord<FacilitySettingData>(facilityId);
  const std::vector<int32_t> none;
  // A built facility in phase 2 that is not crafting gives "phase2_off".
  return PhaseName(GetPhase(facility ? facility->transform_scenario_id_list : none, unlockedScenarioIdList)) +
         std::string(isCrafting ? AnimationName::IsCraftingSuffix : AnimationName::IsNotCraftingSuffix);
}

}  // namespace Vantor
