#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "network/ApiResponseSchema.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class RequiredItemUi;

// The bastion screen: its level, the storage fill and what the next level needs.
class BastionModel : public Model {
 public:
  std::vector<int32_t> UnreceivedRequiredMissionIdList;
  std::function<void()> OnReload;

  void Init() override {}
  // The home screen's answer, handed over once the scene has loaded.
  void InitRequiredMissionStatus(const Network::ApiResponseSchema::BastionUnreceivedMissionsApi& response);
  engine::Task<bool> LevelUp();
  void AddStorageScene();
  void OnBeforeUnloadChildScene(bool isTopScene) override;
};

// At least three digits, leading zeros.
std::string FormatBastionLevel(int32_t level);

// What a level-up to `after` opened, as its completion popup lists it.
struct BastionLevelUpNews {
  struct RewardNote {
    int32_t placeId = 0;
    bool fixed = false;
    bool count = false;
    bool random = false;
    int32_t draws = 0;  // random draws at the place from this level on
  };
  std::optional<std::pair<int32_t, int32_t>> slots;  // old and new exploration slots, when they differ
  std::vector<int32_t> newPlaces;
  std::vector<RewardNote> rewardNotes;
};
BastionLevelUpNews DescribeBastionLevelUp(int32_t after);
// The completion popup's body: the slots, the new places and the reward notes, one a line.
std::string BastionLevelUpNewsText(const BastionLevelUpNews& news);

// The next level's requirements.
class BastionLevelUpUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> OpenLevelUpConfirmButton;
  engine::Ref<engine::GameObject> _requiredItemRoot;
  std::vector<engine::Ref<RequiredItemUi>> _requiredItemUiList;
  engine::Ref<engine::GameObject> _unavailableRootWithMission;
  engine::Ref<engine::Label> _unavailableWithMissionText;
  engine::Ref<engine::GameObject> _unavailableRootWithLevelMax;

  std::function<engine::Task<bool>()> OnClickLevelUpButton;
  std::function<void(ItemType, int32_t)> ShowItemDetail;

  void Init(const std::vector<int32_t>& unreceivedMissionIds);
  void OpenLevelUpConfirmPopup();
  static void OpenLevelUpCompletePopup();
};

class BastionStorageUi : public engine::Component {
 public:
  engine::Ref<engine::Label> _usedText;
  engine::Ref<engine::Label> _capacityText;
  engine::Ref<BlockMultiTouchButton> AddStorageSceneButton;
  void Init();
};

class BastionView : public View {
 public:
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::Label> _playerBastionLevelText;
  engine::Ref<BastionLevelUpUi> LevelUpUi;
  engine::Ref<BastionStorageUi> StorageUi;
  std::function<void()> OnClose;

  void Init() override;
  void Reload(const std::vector<int32_t>& unreceivedMissionIds);
};

class BastionPresenter : public Presenter<BastionModel, BastionView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

void BuildBastionScene(engine::Scene& scene);

}  // namespace Vantor
