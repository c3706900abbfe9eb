/*
 * Declares the widgets of the crafting screen and the presenter that ties them to CraftModel.
 * CraftView gathers the queue boxes, recipe cells, hints, drag input and popups. State comes down
 * as CraftFrameData and CraftRecipeStatus through the view's update methods, while input goes back
 * up through std::function members carrying plain integers or CraftSelectedRecipeData. The widgets
 * therefore need no knowledge of the model. CraftPresenter is the one type here that names both
 * sides, and it fills the base class's initialisation and subscription hooks.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "craft/CraftModel.h"
#include "craft/CraftPopups.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/CraftSpineHolders.h"
#include "engine/ui/EventSystem.h"
#include "framework/Presenter.h"
#include "framework/View.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class SkeletonGraphic;
}  // namespace engine

namespace Vantor {

// These names are only declared, which is enough for the Ref members below. A source file that
// calls into one of these types has to include its full header.
class BlockMultiTouchButton;
class ItemIconUi;
class RequiredItemUi;
class SelectableTab;

// Both holders filled with the skeletons the game ships (the box's has "empty", "wait" and "make").
void FillCraftSpineHolders(CraftFacilitySpineHolder* facilities, CraftBoxSpineHolder* boxes);
// The backdrop's walls and shelves, "craft_wall_{0}" and "craft_shelf_{0}".
engine::SpriteAtlasPtr CraftBackdropAtlas();

// One box of the queue row.
class CraftBox : public engine::Component {
 public:
  static constexpr double PickAnimationDuration = 0.2;
  // These are C strings, so comparing two of them with == compares addresses. Comparing one with
  // the std::string from CurrentAnimationName compares the text.
  struct AnimationName {
    static constexpr const char* Empty = "empty";
    static constexpr const char* Wait = "wait";
    static constexpr const char* Make = "make";
  };

  engine::Ref<BlockMultiTouchButton> _button;
  engine::Ref<engine::SkeletonGraphic> _boxSpine;
  engine::Ref<engine::GameObject> _boxRoot;
  engine::Ref<engine::GameObject> _lockedRoot;
  engine::Ref<engine::Label> _unlockLevelText;
  engine::Ref<engine::GameObject> _completedRoot;
  std::vector<engine::Ref<engine::GameObject>> _completedEffectObjectList;
  engine::Ref<ItemIconUi> _completedItemIconUi;
  engine::Ref<engine::CanvasGroup> _completedItemIconGroup;
  engine::Vector2 _completedItemIconRestingPosition;
  engine::Ref<engine::GameObject> _recipeIconRoot;
  engine::Ref<ItemIconUi> _recipeItemIconUi;
  engine::Ref<engine::GameObject> _remainTimeRoot;
  engine::Ref<engine::Label> _remainTimeText;

  int32_t _frameNumber = 0;
  // Empty is a state of its own here, distinct from any recipe id, 0 included.
  std::optional<int32_t> _displayedRecipeId;
  bool _isLocked = false;
  // Both callbacks take an int32_t, like OnClickBox and OnFinishPickAnimation of CraftView. Until
  // they are assigned they are empty, and calling an empty std::function throws
  // std::bad_function_call.
  std::function<void(int32_t)> _onClickBox;
  std::function<void(int32_t)> _onFinishPickAnimation;

  // An absent unlockLevel is distinct from level 0, so a caller with no level to give must pass
  // std::nullopt rather than 0. The skeleton may be left out, and CurrentAnimationName then has
  // nothing to report.
  void Init(std::optional<int32_t> unlockLevel, int32_t frameNumber, std::function<void(int32_t)> onClickBox,
            std::function<void(int32_t)> onFinishPickAnimation,
            std::shared_ptr<const engine::SkeletonData> skeleton = nullptr);
  // The animation the box's skeleton plays, empty without one.
  std::string CurrentAnimationName() const;
  // A tween whose id is the box's object runs.
  bool IsAnimating() const;
  // The frame does not say where the box stands in the queue or whether something was just picked,
  // so the caller passes both beside it on each update.
  void UpdateCraftingStatus(const CraftFrameData& frame, bool isFront, bool hasPicked);

 private:
  void Play(const char* name, bool loop);
  void PlayPickAnimationIfNeeded();
};

// The hint beside a pressed or dragged recipe: product, time, owned count and materials.
class CraftRecipeDetailUi : public engine::Component {
 public:
  static constexpr float IntervalFromRecipeItem = 400;
  engine::Ref<engine::Label> _productNameText;
  engine::Ref<engine::Label> _requiredTimeText;
  engine::Ref<engine::Label> _currentCountText;
  std::vector<engine::Ref<RequiredItemUi>> _requiredItemUiList;

  // Takes the recipe and the place together. MoveWithRecipeItem takes the place alone, so a hint
  // can follow a drag without being given its recipe again.
  void Show(int32_t recipeId, engine::Vector3 position);
  // Its place beside the point (a screen position).
  void MoveWithRecipeItem(engine::Vector3 position);
};

// The hint beside a locked recipe.
class CraftRecipeLockedUi : public engine::Component {
 public:
  engine::Ref<engine::Label> _text;
  void Show(int32_t unlockedLevel, engine::Vector3 position);
};

// One recipe of the list.
class CraftRecipeCell : public engine::Component {
 public:
  engine::Ref<ItemIconUi> _iconUi;
  engine::Ref<engine::GameObject> _infoImage;
  int _index = 0;
  // A new cell has no status. Code that reads this must allow for the empty case before Init has
  // run.
  std::optional<CraftRecipeStatus> _recipeStatus;
  std::function<void(const CraftSelectedRecipeData&)> _onSelect;
  // Passes no recipe, so a receiver that needs one has to remember it from the earlier _onSelect
  // call.
  std::function<void()> _onReleaseWithoutDrag;

  void Init(int index, const CraftRecipeStatus& status, std::function<void(const CraftSelectedRecipeData&)> onSelect,
            std::function<void()> onRelease);
  // Takes the mode alone, so a cell can switch modes without a new index, status or callbacks.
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
  // Kept apart from _dragging because a press and a drag are two steps: a recipe can be chosen by
  // OnSelectRecipe while no drag has begun. Being optional, it also keeps "none" distinct from
  // index 0, the first recipe.
  std::optional<int> _draggingRecipeIndex;
  engine::Vector2 _distanceDelta;
  bool _dragging = false;
  // The begin, drop and end callbacks carry an int, whereas OnDragCallback carries a Vector2. A
  // receiver that needs the recipe during the movement has to keep it from the begin call.
  std::function<void(int)> OnBeginDragCallback;
  std::function<void(engine::Vector2)> OnDragCallback;
  std::function<void(int)> OnDropItem;
  std::function<void(int)> OnEndDragCallback;

  // Starting goes through the same ClearSelection as later resets, so the initial state and the
  // cleared state cannot drift apart.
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
  engine::Ref<engine::Image> _wallImage;
  std::vector<engine::Ref<engine::Image>> _shelfImages;
  engine::SpriteAtlasPtr _backdropAtlas;
  engine::Ref<BlockMultiTouchButton> LevelUpButton;
  engine::Ref<BlockMultiTouchButton> BackButton;
  engine::Ref<BlockMultiTouchButton> ModeButton;
  engine::Ref<engine::Label> _modeText;
  engine::Ref<BlockMultiTouchButton> RecentlyTab, MaterialTab, BattleTab;
  // In the order of CraftRecipeTabCategory.
  std::vector<engine::Ref<SelectableTab>> _tabs;
  engine::Ref<engine::GameObject> _boxRoot;
  engine::Ref<engine::GameObject> _recipeListRoot;
  engine::Ref<engine::Label> _noticeText;
  engine::Ref<engine::GameObject> _guideText;
  engine::Ref<CraftRecipeDetailUi> _recipeDetailUi;
  engine::Ref<CraftRecipeLockedUi> _recipeLockedUi;
  engine::Ref<CraftItemDragInput> DragInput;
  engine::Ref<CraftBoxSpineHolder> _boxSpineHolder;
  engine::Prefab _recipeDetailPopupTemplate;
  engine::Prefab _levelUpConfirmPopupTemplate;
  engine::Prefab _levelUpCompletePopupTemplate;
  // A std::map, so a loop over the boxes visits them in ascending key order, whatever order they
  // were added in. Indexing with [] inserts an empty Ref for an unknown key; find does not.
  std::map<int32_t, engine::Ref<CraftBox>> _boxDic;
  engine::Ref<CraftBox> _lockedBox;
  std::vector<engine::Ref<CraftRecipeCell>> _cells;
  engine::Ref<CraftRecipeDetailPopup> _craftRecipeDetailPopup;

  std::function<void(int)> OnDragAndDropRecipeCallback;
  std::function<void(int32_t)> OnClickBox;
  std::function<void(int32_t)> OnFinishPickAnimation;
  std::function<void(const CraftSelectedRecipeData&)> OnSelectRecipe;
  CraftShowItemDetail ShowItemDetail;
  std::function<void()> OnFinishRecipeDetailPopupShowAnimation;
  std::function<void()> OnCloseRecipeDetailPopup;

  void Init() override;
  void InitFacility(int32_t facilityId, int32_t facilityLevel, bool isLevelMax, int32_t unlockedFrameCount);
  // Spans do not own their elements. Both arrays must stay alive and unchanged for the whole call,
  // and anything needed later has to be copied out.
  void OnUpdateCraftBoxStatus(std::span<const CraftFrameData> frames, std::span<const CraftFrameData> animating);
  void OnReloadRecipeIdList(const std::vector<CraftRecipeStatus>& recipes, CraftMode mode);
  void OnChangeCategory(CraftRecipeTabCategory category);
  void OnChangeMode(CraftMode mode);
  void OnBeginDragRecipe(const CraftSelectedRecipeData& data);
  void ShowNoticeText(CraftNoticeType notice);
  void HideHints();
  void OpenRecipeDetailPopup(int32_t recipeId);
  // The bastion gate's message, or the confirmation whose OK awaits the level-up, then the completion.
  void OpenLevelUpConfirm(int32_t facilityId, std::function<engine::Task<bool>()> onClickLevelUpButton);
  void OpenLevelUpComplete(int32_t facilityId);

  void BindChangeModeButtonInTutorial();
  void BindRecipeButtonInTutorial(int index, bool withDrag);
  void BindCloseRecipeDetailButtonInTutorial();
  void BindCraftBoxButtonInTutorial();
  void HideDragGuideText();

 private:
  // The generation is passed by value, so it keeps the number given at the start even if
  // _noticeGeneration moves on during the wait. Comparing the two tells whether a newer notice has
  // replaced the one this call was started for.
  engine::Task<> HideNoticeLater(int generation);
  int _noticeGeneration = 0;
};

// The base template fixes the pairing of model and view types. Wiring is split by direction:
// SubscribeModel for changes coming from the model, SubscribeView for input coming from the view.
class CraftPresenter : public Presenter<CraftModel, CraftView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
