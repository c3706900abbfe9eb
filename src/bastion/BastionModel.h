#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "framework/PopupBase.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "network/ApiResponseSchema.h"

namespace engine {
class CanvasGroup;
class Image;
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
  };
  std::optional<std::pair<int32_t, int32_t>> slots;  // old and new exploration slots, when they differ
  std::vector<int32_t> newPlaces;
  std::vector<RewardNote> rewardNotes;
};
BastionLevelUpNews DescribeBastionLevelUp(int32_t after);
// A note's lines: what got better at the place, in the order fixed, draws, random.
std::vector<std::string> BastionRewardNoteLines(const BastionLevelUpNews::RewardNote& note);

// The confirmation: the level step and the materials it takes.
class BastionLevelUpConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _currentLevelText;
  engine::Ref<engine::Label> _nextLevelText;
  std::vector<engine::Ref<RequiredItemUi>> _requiredItemUiList;

  void Init(PreCheck onOkPreCallback, Action onOkPostCallback, std::function<void(ItemType, int32_t)> showItemDetail);
};

// The exploration slots before and after.
class BastionLevelUpUnlockedExplorationFrameUi : public engine::Component {
 public:
  engine::Ref<engine::Label> _beforeCountText;
  engine::Ref<engine::Label> _afterCountText;
};

class BastionLevelUpUnlockedExplorationPlaceCell : public engine::Component {
 public:
  engine::Ref<engine::Image> _placeImage;
  engine::Ref<engine::Label> _placeNameText;
  void Init(int32_t placeId);
};

// The places the new level opens, one cell each.
class BastionLevelUpUnlockedExplorationPlaceUi : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _cellRoot;
  engine::Prefab _cellTemplate;
  float _cellStep = 260;
  void Init(const std::vector<int32_t>& placeIds);
};

// One place opened earlier whose rewards got better: its name, then a line for each gain.
class BastionLevelUpUnlockedExplorationRewardUi : public engine::Component {
 public:
  engine::Ref<engine::Label> _placeNameText;
  engine::Ref<engine::GameObject> _lineRoot;
  engine::Prefab _lineTemplate;  // makes a label
  float _lineStep = 40;
  // Its height once filled.
  float Init(const BastionLevelUpNews::RewardNote& note);
};

// What the new level opened: the level change, the slots, the new places and better rewards.
class BastionLevelUpCompletePopup : public PopupBase {
 public:
  engine::Ref<engine::Label> _beforeLevelText;
  engine::Ref<engine::Label> _afterLevelText;
  engine::Ref<BastionLevelUpUnlockedExplorationFrameUi> _unlockedFrameUi;
  engine::Ref<BastionLevelUpUnlockedExplorationPlaceUi> _unlockedPlaceUi;
  engine::Ref<engine::GameObject> _rewardNoteRoot;
  engine::Prefab _rewardUiTemplate;
  // The shown blocks stack down from here, each its height and the gap below the last.
  float _blocksTop = 410;
  float _blockGap = 20;

  void Init();
};

// The next level's requirements.
class BastionLevelUpUi : public engine::Component {
 public:
  engine::Ref<BlockMultiTouchButton> OpenLevelUpConfirmButton;
  engine::Ref<engine::GameObject> _requiredItemRoot;
  std::vector<engine::Ref<RequiredItemUi>> _requiredItemUiList;
  engine::Ref<engine::GameObject> _unavailableRootWithMission;
  engine::Ref<engine::Label> _unavailableWithMissionText;
  engine::Ref<engine::GameObject> _unavailableRootWithLevelMax;

  engine::Prefab _levelUpConfirmPopupTemplate;
  engine::Prefab _levelUpCompletePopupTemplate;

  std::function<engine::Task<bool>()> OnClickLevelUpButton;
  std::function<void(ItemType, int32_t)> ShowItemDetail;

  void Init(const std::vector<int32_t>& unreceivedMissionIds);
  void OpenLevelUpConfirmPopup();
  void OpenLevelUpCompletePopup();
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
