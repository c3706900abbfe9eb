#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "craft/CraftModel.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "framework/Presenter.h"
#include "framework/View.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// One box of the queue row.
class CraftBox : public engine::Component {
 public:
  static constexpr double PickAnimationDuration = 0.2;

  engine::Ref<BlockMultiTouchButton> _button;
  engine::Ref<engine::GameObject> _lockedRoot;
  engine::Ref<engine::Label> _unlockLevelText;
  engine::Ref<ItemIconUi> _iconUi;
  engine::Ref<engine::Label> _statusText;  // the time left at the front, "Done" when finished

  int32_t _frameNumber = 0;
  std::optional<int32_t> _displayedRecipeId;
  bool _isLocked = false;
  bool _isAnimating = false;
  std::function<void(int32_t)> _onClickBox;
  std::function<void(int32_t)> _onFinishPickAnimation;

  void Init(std::optional<int32_t> unlockLevel, int32_t frameNumber, std::function<void(int32_t)> onClickBox,
            std::function<void(int32_t)> onFinishPickAnimation);
  void UpdateCraftingStatus(const CraftFrameData& frame, bool isFront, bool hasPicked);

 private:
  engine::Task<> PlayPickAnimation();
};

// One recipe of the list.
class CraftRecipeCell : public engine::Component {
 public:
  engine::Ref<ItemIconUi> _iconUi;
  engine::Ref<engine::GameObject> _infoImage;
  int _index = 0;
  std::optional<CraftRecipeStatus> _recipeStatus;
  std::function<void(const CraftSelectedRecipeData&)> _onSelect;
  std::function<void()> _onReleaseWithoutDrag;

  void Init(int index, const CraftRecipeStatus& status, std::function<void(const CraftSelectedRecipeData&)> onSelect,
            std::function<void()> onRelease);
  void ChangeMode(CraftMode mode);
};

// The drag of a pressed recipe onto the boxes.
class CraftItemDragInput : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  engine::Ref<engine::RectTransform> _dropTarget;
  engine::Ref<ItemIconUi> _dummyIcon;
  std::optional<int> _draggingRecipeIndex;
  engine::Vector2 _distanceDelta;
  bool _dragging = false;
  std::function<void(int)> OnDropItem;
  std::function<void(int)> OnEndDragCallback;

  void Start() override { ClearSelection(); }
  void Update() override;
  void OnSelectRecipe(const CraftSelectedRecipeData& data);
  void ClearSelection();
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
};

class CraftView : public View {
 public:
  static constexpr double NoticeTextShowDuration = 1.5;

  engine::Ref<engine::Label> _facilityNameText;
  engine::Ref<engine::Label> _levelText;
  engine::Ref<BlockMultiTouchButton> LevelUpButton;
  engine::Ref<BlockMultiTouchButton> BackButton;
  engine::Ref<BlockMultiTouchButton> ModeButton;
  engine::Ref<engine::Label> _modeText;
  engine::Ref<BlockMultiTouchButton> RecentlyTab, MaterialTab, BattleTab;
  engine::Ref<engine::GameObject> _boxRoot;
  engine::Ref<engine::GameObject> _recipeListRoot;
  engine::Ref<engine::Label> _noticeText;
  engine::Ref<engine::GameObject> _detailHint;
  engine::Ref<engine::Label> _detailHintText;
  engine::Ref<CraftItemDragInput> DragInput;
  std::map<int32_t, engine::Ref<CraftBox>> _boxDic;
  engine::Ref<CraftBox> _lockedBox;
  std::vector<engine::Ref<CraftRecipeCell>> _cells;

  std::function<void(int)> OnDragAndDropRecipeCallback;
  std::function<void(int32_t)> OnClickBox;
  std::function<void(int32_t)> OnFinishPickAnimation;
  std::function<void(const CraftSelectedRecipeData&)> OnSelectRecipe;

  void Init() override {}
  void InitFacility(int32_t facilityId, int32_t facilityLevel, bool isLevelMax, int32_t unlockedFrameCount);
  void OnUpdateCraftBoxStatus(std::span<const CraftFrameData> frames, std::span<const CraftFrameData> animating);
  void OnReloadRecipeIdList(const std::vector<CraftRecipeStatus>& recipes, CraftMode mode);
  void OnChangeCategory(CraftRecipeTabCategory category);
  void OnChangeMode(CraftMode mode);
  void OnBeginDragRecipe(const CraftSelectedRecipeData& data);
  void ShowNoticeText(CraftNoticeType notice);
  void HideHints();

 private:
  engine::Task<> HideNoticeLater(int generation);
  int _noticeGeneration = 0;
};

class CraftPresenter : public Presenter<CraftModel, CraftView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
