/*
 * Draws the home base's field from the player's data: bastion, map background and six facilities.
 * Init fills the two id maps that the update methods walk, so before it they find nothing to draw.
 * UpdateFacilityStatus sets each facility's look from the list it is given and then refreshes the
 * craft marks, while UpdateCraftingInfo can also run alone as time passes. Parts whose reference
 * is not set are skipped.
 */
#include "home/HomeFieldUi.h"

#include <algorithm>
#include <optional>

#include "data/FieldSpineUtil.h"
#include "data/HomeSettingData.h"
#include "data/RequireRecord.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/ScrollZoomInputUI.h"
#include "framework/TutorialRoad.h"
#include "framework/TutorialStep.h"
#include "network/ServerTime.h"
#include "player/UserData.h"
#include "util/SpineExtension.h"

namespace Vantor {
namespace {

void PlayLooping(engine::SkeletonGraphic& spine, const std::string& name) {
  spine.Initialize(false);
  SpineExtension::PlayAnimation(spine, name, true);
}

}  // namespace

// A null status hides the name plate and asks for the animation of a facility that is not built.
// The test before IsCrafting keeps that case from reading through the null pointer.
void HomeFieldFacility::Init(int32_t facilityId, const HomeFacilityStatus* status) {
  if (engine::GameObject* plate = _nameText.Get()) plate->SetActive(status != nullptr);
  if (engine::SkeletonGraphic* spine = _spine.Get())
    PlayLooping(*spine, FieldSpineUtil::GetFacilityAnimationName(facilityId, status != nullptr,
                                                                 status && status->IsCrafting,
                                                                 UserData::Instance().ReadScenarioList));
}

// The mark needs at least one completed recipe; null info or an empty list hides it.
void HomeFieldFacility::OnUpdateCraftStatus(const CraftingInfo* craftingInfo) {
  if (engine::GameObject* mark = _craftCompletedMark.Get())
    mark->SetActive(craftingInfo && !craftingInfo->CompletedRecipeIds.empty());
}

void HomeFieldUi::Init() {
  if (ScrollZoomInputUI* input = _scrollZoomInputUi.Get()) {
    // With scrolling and zooming off, the field stays still behind the home controls.
    input->IsVertical = false;
    input->IsHorizontal = false;
    input->IsZoomable = false;
  }
  // The keys are the facility ids that the status list and the craft data use. The maps copy the
  // references, so a Facility member assigned after Init is not picked up.
  _facilityDic = {{1, Facility1}, {2, Facility2}, {3, Facility3}, {4, Facility4}, {5, Facility5}, {6, Facility6}};
  _mapBackgroundSpineDic = {{1, _background1Spine}};
}

void HomeFieldUi::UpdateMapBackground() {
  const auto& read = UserData::Instance().ReadScenarioList;
  for (auto& [id, ref] : _mapBackgroundSpineDic) {
    engine::SkeletonGraphic* spine = ref.Get();
    if (!spine) continue;
    const auto* background = FindRecord<MapBackgroundSettingData>(id);
    // A scenario id of 0 means the background shows from the start; otherwise that scenario must
    // be in the read list. A background without a record stays hidden.
    const bool appeared = background && (background->appeared_scenario_id == 0 ||
                                         std::find(read.begin(), read.end(), background->appeared_scenario_id) != read.end());
    spine->gameObject().SetActive(appeared);
    if (appeared) PlayLooping(*spine, FieldSpineUtil::GetMapBackgroundAnimationName(id, read));
  }
}

void HomeFieldUi::UpdateBastion() {
  if (engine::SkeletonGraphic* spine = _bastionSpine.Get())
    PlayLooping(*spine, FieldSpineUtil::GetBastionAnimationName(UserData::Instance().ReadScenarioList));
}

// Walks the facilities rather than the list, so one missing from the list is still drawn, as not
// built. With statuses for 1 and 3 only, facilities 2, 4, 5 and 6 get null. The pointer leads into
// statusList and must not be kept after Init returns.
void HomeFieldUi::UpdateFacilityStatus(std::span<const HomeFacilityStatus> statusList) {
  for (auto& [id, ref] : _facilityDic) {
    HomeFieldFacility* facility = ref.Get();
    if (!facility) continue;
    const auto found = std::find_if(statusList.begin(), statusList.end(),
                                    [id = id](const HomeFacilityStatus& status) { return status.FacilityId == id; });
    facility->Init(id, found == statusList.end() ? nullptr : &*found);
  }
  UpdateCraftingInfo();
}

void HomeFieldUi::UpdateCraftingInfo() {
  // One reading of the server's clock serves all facilities, so they are judged at the same moment
  // and not by the device's clock.
  const int64_t now = ServerTime::Instance().ServerUnixTime();
  const UserCraftData& craft = UserData::Instance().CraftData;
  for (auto& [id, ref] : _facilityDic) {
    HomeFieldFacility* facility = ref.Get();
    if (!facility) continue;
    std::optional<CraftingInfo> info;
    if (const UserCraftFacilityData* data = craft.GetFacilityData(id)) info = data->CalcCraftingInfo(now);
    // Without craft data the facility gets null, which clears its mark. The info is local to this
    // pass, so the facility may read it only during the call.
    facility->OnUpdateCraftStatus(info ? &*info : nullptr);
  }
}

// The tutorial guides the player to the first facility only; if it or its button is not set,
// nothing is bound.
void HomeFieldUi::BindCraftFacilityButtonInTutorial() {
  if (HomeFieldFacility* facility = Facility1.Get())
    if (BlockMultiTouchButton* button = facility->Button.Get())
      TutorialStep::Bind(*button, button->transform(), TutorialLayer::GuidePosition::Right, TutorialRoad::CoverAlpha);
}

}  // namespace Vantor
