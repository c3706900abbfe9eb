#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonData.h"

namespace Vantor {

// The skeletons of facilities 1 to 6: the facility-unlocked popup's and the workshop's.
class CraftFacilitySpineHolder : public engine::Component {
 public:
  std::shared_ptr<const engine::SkeletonData> _facility1Spine, _facility2Spine, _facility3Spine, _facility4Spine,
      _facility5Spine, _facility6Spine;
  // None for any other facility.
  std::shared_ptr<const engine::SkeletonData> GetSpine(int32_t facilityId) const;
};

// The skeletons of the workshop boxes of facilities 1 to 6.
class CraftBoxSpineHolder : public engine::Component {
 public:
  std::shared_ptr<const engine::SkeletonData> _facility1CraftBoxSpine, _facility2CraftBoxSpine, _facility3CraftBoxSpine,
      _facility4CraftBoxSpine, _facility5CraftBoxSpine, _facility6CraftBoxSpine;
  std::shared_ptr<const engine::SkeletonData> GetSpine(int32_t facilityId) const;
};

// What a facility's artwork can play, as the game ships it: every phase, crafting or not, and the
// building site.
std::shared_ptr<const engine::SkeletonData> CraftFacilitySkeleton(int32_t facilityId);
void FillCraftFacilitySpines(CraftFacilitySpineHolder& holder);

}  // namespace Vantor
