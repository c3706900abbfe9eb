/*
 * Maps facility ids 1 to 6 to skeletons and builds the skeleton data for the facilities. Both
 * holders look up their six fields through PickOfSix. FillCraftFacilitySpines fills a facility
 * holder with what CraftFacilitySkeleton makes; until a field is filled, GetSpine returns null for
 * its id.
 */
#include "framework/CraftSpineHolders.h"

#include <string>

#include "data/FieldSpineUtil.h"

namespace Vantor {

namespace {

constexpr int kFacilityCount = 6;
constexpr int kPhaseCount = 6;

// T must be constructible from nullptr, the answer for an id outside 1 to 6. The pick is returned
// by value, so a caller given a shared pointer shares ownership with the holder.
template <class T>
T PickOfSix(int32_t facilityId, const T& a, const T& b, const T& c, const T& d, const T& e, const T& f) {
  switch (facilityId) {
    case 1: return a;
    case 2: return b;
    case 3: return c;
    case 4: return d;
    case 5: return e;
    case 6: return f;
    default: return nullptr;
  }
}

}  // namespace

std::shared_ptr<const engine::SkeletonData> CraftFacilitySpineHolder::GetSpine(int32_t facilityId) const {
  return PickOfSix(facilityId, _facility1Spine, _facility2Spine, _facility3Spine, _facility4Spine, _facility5Spine,
                   _facility6Spine);
}

std::shared_ptr<const engine::SkeletonData> CraftBoxSpineHolder::GetSpine(int32_t facilityId) const {
  return PickOfSix(facilityId, _facility1CraftBoxSpine, _facility2CraftBoxSpine, _facility3CraftBoxSpine,
                   _facility4CraftBoxSpine, _facility5CraftBoxSpine, _facility6CraftBoxSpine);
}

std::shared_ptr<const engine::SkeletonData> CraftFacilitySkeleton(int32_t facilityId) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->SetName("Facility" + std::to_string(facilityId) + "Spine");
  data->SetBounds({-200, -200, 400, 400});
  data->AddAnimation(std::string(FieldSpineUtil::AnimationName::UnderConstruction), 1);
  for (int phase = 1; phase <= kPhaseCount; ++phase) {
    // Each phase adds three names: the prefix with its number, and that same name with the
    // crafting and the not-crafting suffix. Six phases and the building site make 19 animations.
    const std::string base = std::string(FieldSpineUtil::AnimationName::PhasePrefix) + std::to_string(phase);
    data->AddAnimation(base, 1);
    data->AddAnimation(base + std::string(FieldSpineUtil::AnimationName::IsCraftingSuffix), 1);
    data->AddAnimation(base + std::string(FieldSpineUtil::AnimationName::IsNotCraftingSuffix), 1);
  }
  return data;
}

void FillCraftFacilitySpines(CraftFacilitySpineHolder& holder) {
  std::shared_ptr<const engine::SkeletonData>* slots[kFacilityCount] = {
      &holder._facility1Spine, &holder._facility2Spine, &holder._facility3Spine,
      &holder._facility4Spine, &holder._facility5Spine, &holder._facility6Spine};
  // Ids start at 1 and the array at 0, so facility 6 goes to slots[5].
  for (int id = 1; id <= kFacilityCount; ++id) *slots[id - 1] = CraftFacilitySkeleton(id);
}

}  // namespace Vantor
