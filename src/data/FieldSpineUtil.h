#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vantor {

// The animation names of the home base's field: the bastion, the map backgrounds and the craft
// facilities look as far along as the story read so far. A missing table or record counts as an
// empty phase list (the base phase).
class FieldSpineUtil {
 public:
  static constexpr int BasePhase = 1;

  struct AnimationName {
    static constexpr std::string_view UnderConstruction = "under_construction";
    static constexpr std::string_view PhasePrefix = "phase";
    static constexpr std::string_view IsCraftingSuffix = "_on";
    static constexpr std::string_view IsNotCraftingSuffix = "_off";
  };

  // The last position of the transform list that has been read, plus 2; BasePhase when none.
  static int GetPhase(std::span<const int32_t> transformScenarioIdList, std::span<const int32_t> unlockedScenarioIdList);
  static std::string GetBastionAnimationName(std::span<const int32_t> unlockedScenarioIdList);
  static std::string GetMapBackgroundAnimationName(int32_t mapBackgroundId,
                                                   std::span<const int32_t> unlockedScenarioIdList);
  static std::string GetFacilityAnimationName(int32_t facilityId, bool isConstructed, bool isCrafting,
                                              std::span<const int32_t> unlockedScenarioIdList);
};

}  // namespace Vantor
