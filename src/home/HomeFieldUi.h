#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "home/HomeModel.h"
#include "player/UserCraftFacilityData.h"

namespace Vantor {

class BlockMultiTouchButton;
class ScrollZoomInputUI;

// One craft facility on the field: built or under construction, crafting or idle, with a mark
// while a product waits to be picked.
class HomeFieldFacility : public engine::Component {
 public:
  // Set by the scene's builder.
  engine::Ref<BlockMultiTouchButton> Button;
  engine::Ref<engine::SkeletonGraphic> _spine;
  engine::Ref<engine::GameObject> _nameText;
  engine::Ref<engine::GameObject> _craftCompletedMark;

  // No status: the facility is not built yet.
  void Init(int32_t facilityId, const HomeFacilityStatus* status);
  void OnUpdateCraftStatus(const CraftingInfo* craftingInfo);
};

// The home base's field behind the home screen's controls: the bastion, the map background and
// the six craft facilities, each drawn as far along as the story read so far.
class HomeFieldUi : public engine::Component {
 public:
  static constexpr int FacilityCount = 6;

  // Set by the scene's builder.
  engine::Ref<ScrollZoomInputUI> _scrollZoomInputUi;
  engine::Ref<engine::SkeletonGraphic> _bastionSpine;
  engine::Ref<BlockMultiTouchButton> AddBastionSceneButton;
  engine::Ref<HomeFieldFacility> Facility1;
  engine::Ref<HomeFieldFacility> Facility2;
  engine::Ref<HomeFieldFacility> Facility3;
  engine::Ref<HomeFieldFacility> Facility4;
  engine::Ref<HomeFieldFacility> Facility5;
  engine::Ref<HomeFieldFacility> Facility6;
  engine::Ref<engine::SkeletonGraphic> _background1Spine;

  void Init();
  const std::map<int32_t, engine::Ref<HomeFieldFacility>>& FacilityDic() const { return _facilityDic; }
  void UpdateMapBackground();
  void UpdateBastion();
  void UpdateFacilityStatus(std::span<const HomeFacilityStatus> statusList);
  void UpdateCraftingInfo();
  void BindCraftFacilityButtonInTutorial();

 private:
  std::map<int32_t, engine::Ref<HomeFieldFacility>> _facilityDic;
  std::map<int32_t, engine::Ref<engine::SkeletonGraphic>> _mapBackgroundSpineDic;
};

}  // namespace Vantor
