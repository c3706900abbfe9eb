/*
 * Builds the workshop scene and implements its view and presenter. BuildCraftScene puts model,
 * view and presenter on one root and fills the view's fields; the presenter then connects the
 * model's callbacks to the view and the view's to the model, and its Init draws the first state. A
 * press on a recipe goes from the cell through the view to the model, which answers with a hint
 * and, for an unlocked recipe, a selection in CraftItemDragInput; a drop on the box strip goes
 * back to the model as a list index. Box states come the other way, as frame lists that the view
 * sorts and hands to its boxes.
 */
#include <algorithm>
#include <memory>

#include "craft/CraftView.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "data/SettingDataUtil.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvas.h"
#include "framework/TutorialLayer.h"
#include "framework/TutorialRoad.h"
#include "framework/TutorialStep.h"
#include "framework/SceneName.h"
#include "framework/SelectableTab.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "items/RequiredItemUi.h"
#include "player/UserData.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"
#include "util/SpineExtension.h"

namespace Vantor {

namespace {

constexpr engine::Color kPanelColor{0.95f, 0.94f, 0.90f, 1};
constexpr engine::Color kTextColor{0.12f, 0.12f, 0.16f, 1};
constexpr engine::Color kButtonColor{0.80f, 0.86f, 0.95f, 1};
constexpr engine::Color kBoxColor{0.86f, 0.80f, 0.70f, 1};
// Boxes are 180 wide, so this step leaves a gap of 20. Slot 0 is at x -400 and slot 4 at 400.
constexpr float kBoxStep = 200;

// The icon's count label is too low for its digits' line height: a single product shows no count.
std::optional<int32_t> ShownCount(int32_t count) { return count > 1 ? std::optional(count) : std::nullopt; }

// Null for a missing table or an unknown id; the callers then leave out the icon or text that
// needs the recipe.
const CraftRecipeSettingData* Recipe(int32_t recipeId) {
  auto table = MasterData::Instance().CraftRecipe();
  return table ? table->ByID(recipeId) : nullptr;
}

engine::Label& TextLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                         engine::Vector2 position, float fontSize, std::string text = {}) {
  engine::Label& label = WidgetParts::ChildLabel(name, parent, size, position, fontSize);
  label.color = kTextColor;
  label.text = std::move(text);
  return label;
}

// The image is both the button's face and its target graphic. The label is a child of the button,
// which lets the scene builder find the mode button's label afterwards and hand it to the view.
BlockMultiTouchButton& TextButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                                  engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject& object = WidgetParts::Child(name, parent, size, position);
  engine::Image& image = object.AddComponent<engine::Image>();
  image.color = kButtonColor;
  auto& button = object.AddComponent<BlockMultiTouchButton>();
  button.targetGraphic = image;
  TextLabel("Text", object, {size.x - 20, size.y - 10}, {}, 36, text);
  return button;
}

}  // namespace

// ---- Skeletons and backdrop ----

namespace {

// Makes a skeleton in code from a name and a list of animations. The animation names have to be
// the ones CraftBox plays, which is why the caller passes the constants of
// CraftBox::AnimationName.
std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& name, std::initializer_list<const char*> animations) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->SetName(name);
  // A band along the box's top: the box's own face, icon and time stay readable under it.
  data->SetBounds({-85, 95, 170, 26});
  for (const char* animation : animations) data->AddAnimation(animation, 1.0f);
  return data;
}

}  // namespace

// Either holder may be null and is then skipped. The box skeletons are tied to facilities 1 to 6,
// one field each, and InitFacility later picks one by facility id.
void FillCraftSpineHolders(CraftFacilitySpineHolder* facilities, CraftBoxSpineHolder* boxes) {
  auto box = [](int n) {
    return Skeleton("craft_box_" + std::to_string(n),
                    {CraftBox::AnimationName::Empty, CraftBox::AnimationName::Wait, CraftBox::AnimationName::Make});
  };
  if (facilities) FillCraftFacilitySpines(*facilities);
  if (boxes) {
    boxes->_facility1CraftBoxSpine = box(1);
    boxes->_facility2CraftBoxSpine = box(2);
    boxes->_facility3CraftBoxSpine = box(3);
    boxes->_facility4CraftBoxSpine = box(4);
    boxes->_facility5CraftBoxSpine = box(5);
    boxes->_facility6CraftBoxSpine = box(6);
  }
}

// Built at the first call and shared from then on. The sprite names are a contract with
// CraftView::InitFacility, which composes the same prefix with a number from the facility table,
// such as craft_wall_2.
engine::SpriteAtlasPtr CraftBackdropAtlas() {
  static const engine::SpriteAtlasPtr atlas = [] {
    std::vector<engine::SpritePtr> sprites;
    for (int n = 1; n <= 3; ++n) {
      // Each number gets a wall and a shelf, six sprites in all. The sizes matter on screen,
      // because the view sets its images to the sprite's native size.
      for (const auto& [prefix, size] : {std::pair{"craft_wall_", engine::Vector2{1080, 420}},
                                         std::pair{"craft_shelf_", engine::Vector2{1040, 40}}}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = prefix + std::to_string(n);
        sprite->size = size;
        sprite->texture = "craft_backdrop";
        sprites.push_back(std::move(sprite));
      }
    }
    return std::make_shared<engine::SpriteAtlas>("craft_backdrop", engine::Vector2{2048, 2048}, std::move(sprites));
  }();
  return atlas;
}

// ---- Box ----

void CraftBox::Init(std::optional<int32_t> unlockLevel, int32_t frameNumber, std::function<void(int32_t)> onClickBox,
                    std::function<void(int32_t)> onFinishPickAnimation,
                    std::shared_ptr<const engine::SkeletonData> skeleton) {
  // The presence of an unlock level is what makes a box locked; there is no separate flag to pass.
  _isLocked = unlockLevel.has_value();
  if (engine::SkeletonGraphic* spine = _boxSpine.Get()) {
    // The visibility test has to read the skeleton before the next line moves it away.
    spine->gameObject().SetActive(!_isLocked && skeleton);
    if (skeleton) SpineExtension::ChangeSkeletonDataAsset(*spine, std::move(skeleton));
  }
  _frameNumber = frameNumber;
  _onClickBox = std::move(onClickBox);
  _onFinishPickAnimation = std::move(onFinishPickAnimation);
  WidgetParts::SetShown(_lockedRoot, _isLocked);
  WidgetParts::SetShown(_boxRoot, !_isLocked);
  // The three state parts stay hidden until the first UpdateCraftingStatus says which one applies.
  WidgetParts::SetShown(_completedRoot, false);
  WidgetParts::SetShown(_recipeIconRoot, false);
  WidgetParts::SetShown(_remainTimeRoot, false);
  if (_isLocked && _unlockLevelText)
    _unlockLevelText->SetText(LocalizedString::ReplaceWithKey("cr_frame_unlock", "level", *unlockLevel));
  // The click handler holds a Ref and tests it, so a click that comes after the box is gone does
  // nothing. It reports the frame number, not the place on screen, since boxes change places as
  // the queue moves.
  engine::Ref<CraftBox> self(this);
  if (_button)
    _button->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self && self->_onClickBox) self->_onClickBox(self->_frameNumber);
    });
}

// Does nothing without a valid skeleton, so the box states can call it unconditionally.
void CraftBox::Play(const char* name, bool loop) {
  if (engine::SkeletonGraphic* spine = _boxSpine.Get(); spine && spine->IsValid())
    SpineExtension::PlayAnimation(*spine, name, loop);
}

std::string CraftBox::CurrentAnimationName() const {
  const engine::SkeletonGraphic* spine = _boxSpine.Get();
  return spine && spine->IsValid() ? SpineExtension::GetCurrentAnimName(*spine) : std::string();
}

// Finds the pick sequence by its id, which PlayPickAnimationIfNeeded sets to this game object.
// Without that id a running pick would go unnoticed here.
bool CraftBox::IsAnimating() const { return engine::Tweens::IsTweening(gameObject()); }

// Picks one state per refresh, in a fixed order: locked or mid-pick boxes are left alone, then
// empty, picked, finished, and last waiting or in work. isFront matters only in the last case,
// where it adds the remaining time and the Make animation.
void CraftBox::UpdateCraftingStatus(const CraftFrameData& frame, bool isFront, bool hasPicked) {
  // A refresh that no longer lists the box as picked stops its pick.
  if (IsAnimating() && !hasPicked) engine::Tweens::Kill(gameObject());
  // A refresh during the pick must not go on, since the lines below would hide the icon that is
  // fading out.
  if (_isLocked || IsAnimating()) return;
  WidgetParts::SetShown(_completedRoot, false);
  WidgetParts::SetShown(_recipeIconRoot, false);
  WidgetParts::SetShown(_remainTimeRoot, false);
  if (frame.IsEmpty()) {
    Play(AnimationName::Empty, false);
    return;
  }
  // Comes before the recipe comparison, so the pick animates the icon that an earlier refresh put
  // into the box.
  if (hasPicked) {
    Play(AnimationName::Empty, false);
    PlayPickAnimationIfNeeded();
    return;
  }
  // The icons are set up again only when the recipe changes. Both get the product at once, so the
  // step from in work to finished needs no further setup.
  if (frame.CraftRecipeId != _displayedRecipeId) {
    if (const CraftRecipeSettingData* r = Recipe(*frame.CraftRecipeId)) {
      for (const auto& icon : {_recipeItemIconUi, _completedItemIconUi})
        if (icon) icon->Init(r->produced_item_id, ShownCount(r->produced_count), false, false, RewardOriginType::NONE);
    }
    _displayedRecipeId = frame.CraftRecipeId;
  }
  if (frame.TotalRemainTime <= 0) {
    WidgetParts::SetShown(_completedRoot, true);
    // The pick hides these effects, moves the icon up and fades it out. When the box is used
    // again, the next finished product needs all three put back, which happens here and in the
    // next two lines.
    for (const auto& effect : _completedEffectObjectList) WidgetParts::SetShown(effect, true);
    if (_completedItemIconUi) _completedItemIconUi->transform().anchoredPosition = _completedItemIconRestingPosition;
    if (_completedItemIconGroup) _completedItemIconGroup->alpha = 1;
    Play(AnimationName::Empty, false);
    return;
  }
  WidgetParts::SetShown(_recipeIconRoot, true);
  // Start with the state of a box waiting its turn; the front box replaces it below with Make and
  // its remaining time.
  Play(AnimationName::Wait, true);
  if (!isFront) return;
  WidgetParts::SetShown(_remainTimeRoot, true);
  WidgetParts::SetText(_remainTimeText, DateUtil::TimeToString(frame.TotalRemainTime));
  Play(AnimationName::Make, true);
}

// Lifts the product icon and fades it out, then reports the frame to the model. With the resting
// place at y 35 the icon starts at 25 and ends at 65, while its alpha goes from 1 to 0.
void CraftBox::PlayPickAnimationIfNeeded() {
  if (IsAnimating()) return;
  WidgetParts::SetShown(_completedRoot, true);
  for (const auto& effect : _completedEffectObjectList) WidgetParts::SetShown(effect, false);
  ItemIconUi* icon = _completedItemIconUi.Get();
  engine::CanvasGroup* group = _completedItemIconGroup.Get();
  auto sequence = engine::Tweens::NewSequence();
  if (icon && group) {
    icon->transform().anchoredPosition = _completedItemIconRestingPosition - engine::Vector2{0, 10};
    group->alpha = 1;
    sequence->Append(engine::Tweens::Fade(*group, 0, static_cast<float>(PickAnimationDuration)))
        .Join(engine::Tweens::AnchorPosY(icon->transform(), _completedItemIconRestingPosition.y + 30,
                                         static_cast<float>(PickAnimationDuration)));
  } else {
    // Without an icon to animate, an empty interval of the same length keeps the completion
    // callback coming at the same moment.
    sequence->AppendInterval(static_cast<float>(PickAnimationDuration));
  }
  // The link ties the sequence to the box's life; the id on the next line is what IsAnimating and
  // the kill in UpdateCraftingStatus search for.
  sequence->SetLink(gameObject());
  sequence->SetId(gameObject());
  sequence->OnComplete([self = engine::Ref<CraftBox>(this)] {
    if (self && self->_onFinishPickAnimation) self->_onFinishPickAnimation(self->_frameNumber);
  });
}

// ---- Cell ----

void CraftRecipeCell::Init(int index, const CraftRecipeStatus& status,
                           std::function<void(const CraftSelectedRecipeData&)> onSelect,
                           std::function<void()> onRelease) {
  // Stores the recipe and connects the button, but draws nothing. The icon gets its product in
  // ChangeMode, which has to follow for a new cell.
  _index = index;
  _recipeStatus = status;
  _onSelect = std::move(onSelect);
  _onReleaseWithoutDrag = std::move(onRelease);
  engine::Ref<CraftRecipeCell> self(this);
  BlockMultiTouchButton* button = _iconUi ? _iconUi->Button.Get() : nullptr;
  if (!button) return;
  // Reacts to the press, not to the click, because the selection has to exist before a drag can
  // begin. The icon's and the finger's positions are both sent, so that the drag can keep the
  // distance between them.
  button->OnPointerDownCallback = [self](engine::PointerEventData& data) {
    if (!self || !self->_onSelect || !self->_recipeStatus) return;
    const engine::Vector3 at = self->_iconUi->transform().position();
    self->_onSelect({.DraggingRecipeIndex = self->_index,
                     .DraggingRecipeId = self->_recipeStatus->RecipeId,
                     .RecipeStatusType = self->_recipeStatus->RecipeStatusType,
                     .BeginItemPosition = at,
                     .PressPosition = {data.position.x, data.position.y, 0}});
  };
  // Handles only a press that never became a drag. After a drag, the drag input's own end does the
  // cleaning up.
  button->OnPointerUpCallback = [self](engine::PointerEventData& data) {
    if (self && self->_onReleaseWithoutDrag && !data.dragging) self->_onReleaseWithoutDrag();
  };
}

// The recipe's status marks the icon only in Craft mode: InsufficientResources sets the first
// flag, Locked sets both, Available neither. In RecipeDetail mode both flags are false and the
// info image shows instead. The flags are arguments of the icon's Init, so a change of mode runs
// it again.
void CraftRecipeCell::ChangeMode(CraftMode mode) {
  if (_infoImage) _infoImage->SetActive(mode == CraftMode::RecipeDetail);
  if (!_recipeStatus || !_iconUi) return;
  const CraftRecipeSettingData* r = Recipe(_recipeStatus->RecipeId);
  if (!r) return;
  const bool craft = mode == CraftMode::Craft;
  _iconUi->Init(r->produced_item_id, ShownCount(r->produced_count),
                craft && _recipeStatus->RecipeStatusType != CraftRecipeStatusType::Available,
                craft && _recipeStatus->RecipeStatusType == CraftRecipeStatusType::Locked, RewardOriginType::NONE);
}

// ---- Drag input ----

void CraftItemDragInput::OnSelectRecipe(const CraftSelectedRecipeData& data) {
  // The first selection holds until ClearSelection, so a second finger on another recipe can't
  // swap the recipe in mid-drag.
  if (_draggingRecipeIndex) return;
  _draggingRecipeIndex = data.DraggingRecipeIndex;
  // The offset from finger to icon. With the icon at x 100 and the press at 110 it is -10, and
  // OnDrag adds it to each finger position, so the icon doesn't jump under the finger.
  _distanceDelta = {data.BeginItemPosition.x - data.PressPosition.x, data.BeginItemPosition.y - data.PressPosition.y};
  // Only prepares the icon that follows the finger; OnBeginDrag shows it. The locked flag is fixed
  // to false because the view never passes a locked recipe on to this method.
  if (const CraftRecipeSettingData* r = Recipe(data.DraggingRecipeId); r && _dummyIcon)
    _dummyIcon->Init(r->produced_item_id, ShownCount(r->produced_count),
                     data.RecipeStatusType == CraftRecipeStatusType::InsufficientResources, false,
                     RewardOriginType::NONE);
}

// The common end of a drop, a plain release and a lost release. Afterwards the next press can
// select again.
void CraftItemDragInput::ClearSelection() {
  _draggingRecipeIndex.reset();
  _dragging = false;
  if (_dummyIcon) _dummyIcon->gameObject().SetActive(false);
}

// Catches a selection that is still held when no finger is left on the screen. The end callback
// then runs as after a normal drag, so the hidden list icon and the hints are put right. If the
// release was already handled, the selection is gone and nothing happens.
void CraftItemDragInput::Update() {
  if (_draggingRecipeIndex && engine::Input::TouchCount() == 0) {
    // Copied first, since ClearSelection empties the field that the callback's argument comes
    // from.
    const int index = *_draggingRecipeIndex;
    ClearSelection();
    if (OnEndDragCallback) OnEndDragCallback(index);
  }
}

// The enabled test is what stops a locked recipe from being dragged: the view disables this
// component for one instead of passing a selection.
void CraftItemDragInput::OnBeginDrag(engine::PointerEventData&) {
  if (!_draggingRecipeIndex || !IsActiveAndEnabled()) return;
  _dragging = true;
  if (_dummyIcon) _dummyIcon->gameObject().SetActive(true);
  if (OnBeginDragCallback) OnBeginDragCallback(*_draggingRecipeIndex);
}

void CraftItemDragInput::OnDrag(engine::PointerEventData& data) {
  if (!_dragging || !_dummyIcon) return;
  // The icon goes to the finger plus the stored offset, whereas the callback below gets the bare
  // finger position, which the hint follows.
  _dummyIcon->transform().SetPosition({data.position.x + _distanceDelta.x, data.position.y + _distanceDelta.y, 0});
  if (OnDragCallback) OnDragCallback(data.position);
}

void CraftItemDragInput::OnEndDrag(engine::PointerEventData& data) {
  if (!_dragging || !_draggingRecipeIndex) return;
  // Applies the last pointer position first, so the drop test below sees where the icon really
  // ended.
  OnDrag(data);
  const int index = *_draggingRecipeIndex;
  const engine::Vector3 at = _dummyIcon ? _dummyIcon->transform().position() : engine::Vector3{};
  // The icon's position decides, not the finger's: with the finger just outside the strip but the
  // icon's position inside, the drop counts.
  const bool inside = _dropTarget && _dropTarget->WorldRect().Contains({at.x, at.y});
  // The selection is cleared before the callbacks run, so they find the input free again. The end
  // callback comes after the drop and also runs on a miss, because it restores the list icon.
  ClearSelection();
  if (inside && OnDropItem) OnDropItem(index);
  if (OnEndDragCallback) OnEndDragCallback(index);
}

// ---- View ----

void CraftView::InitFacility(int32_t facilityId, int32_t facilityLevel, bool isLevelMax, int32_t unlockedFrameCount) {
  // Draws the header and backdrop and rebuilds the boxes from scratch, so it can run again
  // whenever the level or the number of open frames changes. The new boxes show no queue state
  // until the next OnUpdateCraftBoxStatus.
  if (_levelText)
    _levelText->SetText(LocalizeUtil::GetLevelShortPrefix() + "<size=200%>" + std::to_string(facilityLevel) +
                        "</size>" + (isLevelMax ? "(MAX)" : ""));
  auto facilities = MasterData::Instance().Facility();
  const FacilitySettingData* row = facilities ? facilities->ByID(facilityId) : nullptr;
  // The sprite is set before the native size, which is taken from it. Without an atlas the image
  // gets a null sprite.
  auto backdrop = [this](const engine::Ref<engine::Image>& image, const std::string& name) {
    engine::Image* target = image.Get();
    if (!target) return;
    target->sprite = _backdropAtlas ? _backdropAtlas->GetSprite(name) : nullptr;
    target->SetNativeSize();
  };
  if (row) {
    for (const auto& shelf : _shelfImages) backdrop(shelf, "craft_shelf_" + std::to_string(row->shelf_image));
    backdrop(_wallImage, "craft_wall_" + std::to_string(row->wall_image));
  }
  const std::shared_ptr<const engine::SkeletonData> skeleton =
      _boxSpineHolder ? _boxSpineHolder->GetSpine(facilityId) : nullptr;
  if (_facilityNameText) _facilityNameText->SetText(LocalizeUtil::GetFacilityName(facilityId));
  for (auto& [n, box] : _boxDic)
    if (box) engine::Destroy(box->gameObject());
  _boxDic.clear();
  // The locked box is not in _boxDic, so the loop above misses it and it needs its own removal.
  if (_lockedBox) engine::Destroy(_lockedBox->gameObject());
  _lockedBox.Reset();
  engine::Ref<CraftView> self(this);
  // Builds one box with its parts at the given slot. The slot sets only the starting place; the
  // frame number and the callbacks come from Init. _boxRoot has to be set by then, as
  // BuildCraftScene does.
  auto makeBox = [&](int slot) -> CraftBox& {
    engine::GameObject& object = WidgetParts::Child("CraftBox", *_boxRoot, {180, 250},
                                                    {-400 + kBoxStep * static_cast<float>(slot), 0});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = kBoxColor;
    CraftBox& box = object.AddComponent<CraftBox>();
    box._button = object.AddComponent<BlockMultiTouchButton>();
    box._button->targetGraphic = image;
    engine::GameObject& spine = WidgetParts::Child("BoxSpine", object, {180, 250});
    box._boxSpine = spine.AddComponent<engine::SkeletonGraphic>();
    // Keeps the skeleton from catching taps meant for the box's image underneath, which is the
    // button's target.
    box._boxSpine->raycastTarget = false;
    engine::GameObject& boxRoot = WidgetParts::Child("BoxRoot", object, {180, 250});
    box._boxRoot = boxRoot;
    // The product shows in the box; a tap on it is a tap on the box.
    auto quietIcon = [](engine::GameObject& parent) -> ItemIconUi& {
      engine::GameObject& icon = BuildItemIconUi(parent);
      icon.transform().anchoredPosition = {0, 35};
      for (engine::Graphic* graphic : icon.GetComponentsInChildren<engine::Graphic>()) graphic->raycastTarget = false;
      return *icon.GetComponent<ItemIconUi>();
    };
    engine::GameObject& recipeRoot = WidgetParts::Child("RecipeIconRoot", boxRoot, {180, 250});
    box._recipeIconRoot = recipeRoot;
    box._recipeItemIconUi = quietIcon(recipeRoot);
    engine::GameObject& completed = WidgetParts::Child("CompletedRoot", boxRoot, {180, 250});
    box._completedRoot = completed;
    engine::Image& glow = WidgetParts::ChildImage("CompletedEffect", completed, {170, 170}, {0, 35});
    glow.color = {1.0f, 0.93f, 0.55f, 1};
    glow.raycastTarget = false;
    box._completedEffectObjectList.emplace_back(glow.gameObject());
    engine::Label& done = TextLabel("DoneText", completed, {180, 60}, {0, -90}, 28, "Done");
    box._completedEffectObjectList.emplace_back(done.gameObject());
    ItemIconUi& product = quietIcon(completed);
    box._completedItemIconUi = product;
    // The group lets the pick fade the whole icon, with its child graphics, through a single
    // alpha.
    box._completedItemIconGroup = product.gameObject().AddComponent<engine::CanvasGroup>();
    // Remembered because the pick moves the icon, and both the next pick and the finished state
    // start from this place.
    box._completedItemIconRestingPosition = product.transform().anchoredPosition;
    engine::GameObject& remain = WidgetParts::Child("RemainTimeRoot", boxRoot, {180, 60}, {0, -90});
    box._remainTimeRoot = remain;
    box._remainTimeText = TextLabel("RemainTimeText", remain, {180, 60}, {}, 28);
    engine::GameObject& locked = WidgetParts::Child("LockedRoot", object, {180, 250});
    box._unlockLevelText = TextLabel("UnlockLevelText", locked, {170, 160}, {}, 26);
    box._lockedRoot = locked;
    return box;
  };
  // Frame numbers run from 0 and are the keys under which OnUpdateCraftBoxStatus finds the boxes.
  for (int32_t n = 0; n < unlockedFrameCount; ++n) {
    CraftBox& box = makeBox(n);
    box.Init(std::nullopt, n,
             [self](int32_t frame) {
               if (self && self->OnClickBox) self->OnClickBox(frame);
             },
             [self](int32_t frame) {
               if (self && self->OnFinishPickAnimation) self->OnFinishPickAnimation(frame);
             },
             skeleton);
    _boxDic[n] = box;
  }
  // Adds one locked box after the open ones when the table has a level for it. With 3 open frames
  // and 5 entries, entry 3 gives the level shown on the fourth box; with 3 entries there is no
  // further frame and no locked box.
  if (row && unlockedFrameCount >= 0 &&
      row->unlock_reservation_required_lv.size() >= static_cast<std::size_t>(unlockedFrameCount) + 1) {
    CraftBox& box = makeBox(unlockedFrameCount);
    // No callbacks and no skeleton: a tap on it does nothing. As it stays out of _boxDic, the
    // sorting of the open boxes never moves it from its slot behind them.
    box.Init(row->unlock_reservation_required_lv[static_cast<std::size_t>(unlockedFrameCount)], unlockedFrameCount,
             {}, {});
    _lockedBox = box;
  }
  if (LevelUpButton) LevelUpButton->SetEnabledAsCommonButton(!isLevelMax);
}

void CraftView::OnUpdateCraftBoxStatus(std::span<const CraftFrameData> frames,
                                       std::span<const CraftFrameData> animating) {
  // A frame counts as picked while its number is in the animating list.
  auto picked = [&](int32_t n) {
    return std::any_of(animating.begin(), animating.end(), [n](const CraftFrameData& f) { return f.FrameNumber == n; });
  };
  std::vector<CraftFrameData> shown;
  // For a box in mid-pick the animating entry replaces the queue's own, so the box keeps its
  // picked product and its place in the order whatever the frame holds by now.
  for (const CraftFrameData& f : frames)
    if (!picked(f.FrameNumber)) shown.push_back(f);
  shown.insert(shown.end(), animating.begin(), animating.end());
  // Unfinished frames come before finished ones, within those filled before empty, then the
  // earlier push, then the order within the same push time. Of two unfinished frames pushed at 100
  // and 200, the one from 100 stands first. The stable sort leaves full ties in the order they
  // came in.
  std::stable_sort(shown.begin(), shown.end(), [](const CraftFrameData& a, const CraftFrameData& b) {
    if (a.HasFinished() != b.HasFinished()) return !a.HasFinished();
    if (a.IsEmpty() != b.IsEmpty()) return !a.IsEmpty();
    if (a.PushedAt != b.PushedAt) return a.PushedAt < b.PushedAt;
    return a.OrderInSamePushedAt < b.OrderInSamePushedAt;
  });
  // The place in the sorted list decides both position and role. If frame 2 sorts first, its box
  // moves to x -400 and is the one that shows the remaining time. Numbers without a box are
  // skipped, yet still take up a place.
  for (std::size_t p = 0; p < shown.size(); ++p) {
    auto it = _boxDic.find(shown[p].FrameNumber);
    if (it == _boxDic.end() || !it->second) continue;
    CraftBox& box = *it->second;
    box.UpdateCraftingStatus(shown[p], p == 0, picked(shown[p].FrameNumber));
    box.transform().anchoredPosition = {-400 + kBoxStep * static_cast<float>(p), 0};
  }
}

// Replaces the cells as a whole. A cell's index is its place in the list the model passed, and
// that index comes back to the model on a drop, so cells and list must keep the same order.
void CraftView::OnReloadRecipeIdList(const std::vector<CraftRecipeStatus>& recipes, CraftMode mode) {
  for (auto& cell : _cells)
    if (cell) engine::Destroy(cell->gameObject());
  _cells.clear();
  engine::Ref<CraftView> self(this);
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    // Six columns, filled row by row: index 7 is column 1 of row 1, at x -255 and y -10.
    const float x = -425 + 170 * static_cast<float>(i % 6);
    const float y = 220 - 230 * static_cast<float>(i / 6);
    engine::GameObject& object = WidgetParts::Child("CraftRecipeCell", *_recipeListRoot, {160, 200}, {x, y});
    CraftRecipeCell& cell = object.AddComponent<CraftRecipeCell>();
    engine::GameObject& icon = BuildItemIconUi(object);
    cell._iconUi = icon.GetComponent<ItemIconUi>();
    engine::Image& info = WidgetParts::ChildImage("InfoImage", object, {44, 44}, {55, 75});
    info.color = {0.25f, 0.45f, 0.85f, 1};
    info.raycastTarget = false;
    cell._infoImage = info.gameObject();
    cell.Init(
        static_cast<int>(i), recipes[i],
        [self](const CraftSelectedRecipeData& data) {
          if (self && self->OnSelectRecipe) self->OnSelectRecipe(data);
        },
        [self] {
          if (!self) return;
          // A press released without a drag ends here: the hint goes away and the selection is
          // freed for the next press.
          self->HideHints();
          if (self->DragInput) self->DragInput->ClearSelection();
        });
    // Gives the new cell its icon and the marks of the current mode; without this call the icon
    // would have no product.
    cell.ChangeMode(mode);
    _cells.emplace_back(cell);
  }
}

// A tab's place in _tabs has to equal its category's enum value, so that Battle, value 2, focuses
// the third tab.
void CraftView::OnChangeCategory(CraftRecipeTabCategory category) {
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (SelectableTab* tab = _tabs[i].Get()) tab->SetFocus(static_cast<int32_t>(i) == static_cast<int32_t>(category));
}

void CraftView::OnChangeMode(CraftMode mode) {
  // The button names the mode that a press leads to, not the current one: in Craft mode it offers
  // the detail.
  if (_modeText) _modeText->SetText(LocalizedString::Get(mode == CraftMode::Craft ? "cr_mode_detail" : "cr_mode_craft"));
  for (auto& cell : _cells)
    if (cell) cell->ChangeMode(mode);
}

void CraftView::OnBeginDragRecipe(const CraftSelectedRecipeData& data) {
  // A locked recipe gets only the hint with its unlock level, 0 if the recipe is unknown. The drag
  // input is switched off and receives no selection, so moving the finger drags nothing.
  if (data.RecipeStatusType == CraftRecipeStatusType::Locked) {
    if (DragInput) DragInput->SetEnabled(false);
    const CraftRecipeSettingData* r = Recipe(data.DraggingRecipeId);
    if (CraftRecipeLockedUi* hint = _recipeLockedUi.Get()) hint->Show(r ? r->unlocked_level : 0, data.PressPosition);
    return;
  }
  // Undoes the switch-off that an earlier press on a locked recipe may have left behind.
  if (DragInput) DragInput->SetEnabled(true);
  if (CraftRecipeDetailUi* hint = _recipeDetailUi.Get()) hint->Show(data.DraggingRecipeId, data.PressPosition);
  if (DragInput) DragInput->OnSelectRecipe(data);
}

void CraftView::HideHints() {
  WidgetParts::SetShown(_recipeDetailUi, false);
  WidgetParts::SetShown(_recipeLockedUi, false);
}

// The scene builder leaves both hints and the drag guide showing, so they have to be hidden before
// the player sees the screen.
void CraftView::Init() {
  HideHints();
  HideDragGuideText();
}

void CraftView::OpenRecipeDetailPopup(int32_t recipeId) {
  if (!_recipeDetailPopupTemplate) return;
  auto& popup = GlobalCanvas::AddPopupToForefrontInScene<CraftRecipeDetailPopup>(_recipeDetailPopupTemplate);
  // Kept so that the tutorial can later bind this popup's close button.
  _craftRecipeDetailPopup = popup;
  engine::Ref<CraftView> self(this);
  popup.Init(
      recipeId,
      [self] {
        if (self && self->OnCloseRecipeDetailPopup) self->OnCloseRecipeDetailPopup();
      },
      [self] {
        if (self && self->OnFinishRecipeDetailPopupShowAnimation) self->OnFinishRecipeDetailPopupShowAnimation();
      },
      ShowItemDetail);
}

void CraftView::OpenLevelUpConfirm(int32_t facilityId, std::function<engine::Task<bool>()> onClickLevelUpButton) {
  const UserCraftFacilityData* facility = UserData::Instance().CraftData.GetFacilityData(facilityId);
  // Leaves before any popup opens when there is no facility or no next level; the confirm popup
  // counts on a next level being there.
  if (!facility || facility->IsLevelMax()) return;
  const int32_t level = facility->FacilityLevel;
  // The bastion level is tested before the materials. If it is too low, a plain message names the
  // level needed and the confirm popup never opens.
  if (const auto required = CraftModel::BastionLevelShortOf(facilityId, level)) {
    GlobalCanvas::OpenMessagePopup(LocalizedString::Get("cr_lvup"),
                                   LocalizedString::ReplaceWithKey("cr_lvup_bastion", "required_level", *required), "");
    return;
  }
  if (!_levelUpConfirmPopupTemplate || !onClickLevelUpButton) return;
  // When the level-up is complete, the confirm popup's callback opens the completion popup, which
  // reads the new level from the player's data by itself. Only the facility id has to be carried
  // over.
  engine::Ref<CraftView> self(this);
  GlobalCanvas::AddPopupToForefrontInScene<CraftFacilityLevelUpConfirmPopup>(_levelUpConfirmPopupTemplate)
      .Init(
          facilityId, level, std::move(onClickLevelUpButton),
          [self, facilityId] {
            if (self) self->OpenLevelUpComplete(facilityId);
          },
          ShowItemDetail);
}

void CraftView::OpenLevelUpComplete(int32_t facilityId) {
  if (!_levelUpCompletePopupTemplate) return;
  GlobalCanvas::AddPopupToForefrontInScene<CraftFacilityLevelUpCompletePopup>(_levelUpCompletePopupTemplate)
      .Init(facilityId);
}

void CraftView::BindChangeModeButtonInTutorial() {
  if (BlockMultiTouchButton* button = ModeButton.Get())
    TutorialStep::Bind(*button, button->transform(), TutorialLayer::GuidePosition::Left, TutorialRoad::CoverAlpha);
}

// The index is that of the shown list. A bad index or a missing icon leaves the tutorial step
// unbound. With a drag, the cover takes a different alpha and the guide text appears until
// HideDragGuideText.
void CraftView::BindRecipeButtonInTutorial(int index, bool withDrag) {
  if (index < 0 || static_cast<std::size_t>(index) >= _cells.size() || !_cells[static_cast<std::size_t>(index)]) return;
  ItemIconUi* icon = _cells[static_cast<std::size_t>(index)]->_iconUi.Get();
  BlockMultiTouchButton* button = icon ? icon->Button.Get() : nullptr;
  if (!button) return;
  TutorialStep::Bind(*button, button->transform(), TutorialLayer::GuidePosition::Bottom,
                     withDrag ? TutorialRoad::DragCoverAlpha : TutorialRoad::CoverAlpha);
  if (withDrag) WidgetParts::SetShown(_guideText, true);
}

// Works only while the popup from OpenRecipeDetailPopup exists, so the tutorial has to wait until
// it has opened.
void CraftView::BindCloseRecipeDetailButtonInTutorial() {
  if (CraftRecipeDetailPopup* popup = _craftRecipeDetailPopup.Get()) popup->BindCloseButtonInTutorial();
}

void CraftView::BindCraftBoxButtonInTutorial() {
  if (_boxDic.empty() || !_boxDic.begin()->second) return;
  if (BlockMultiTouchButton* button = _boxDic.begin()->second->_button.Get())
    TutorialStep::Bind(*button, button->transform(), TutorialLayer::GuidePosition::Top, TutorialRoad::CoverAlpha);
}

void CraftView::HideDragGuideText() { WidgetParts::SetShown(_guideText, false); }

// ---- Hints ----

namespace {

// The point in the hint's parent's space, IntervalFromRecipeItem to its right, kept on the parent.
void PlaceBeside(engine::Component& hint, engine::Vector3 position) {
  engine::RectTransform& rect = hint.transform();
  const engine::GameObject* parent = hint.gameObject().parent();
  engine::Vector3 local = parent ? parent->transform().InverseTransformPoint(position) : position;
  local.x += CraftRecipeDetailUi::IntervalFromRecipeItem;
  local.z = 0;
  if (parent) {
    // Half of the space left over is how far the hint may move from the middle. In a parent of
    // 1080 by 1920, a hint of 460 by 470 stays within 310 sideways and 725 up or down. The hint
    // must not be larger than its parent, since std::clamp needs its lower bound at or below the
    // upper.
    const engine::Vector2 room = (parent->transform().size() - rect.size()) / 2;
    local.x = std::clamp(local.x, -room.x, room.x);
    local.y = std::clamp(local.y, -room.y, room.y);
  }
  rect.SetLocalPosition(local);
}

}  // namespace

// Opens the hint at the press and fills it. During a drag only MoveWithRecipeItem runs again, so
// the texts and rows are set once per press.
void CraftRecipeDetailUi::Show(int32_t recipeId, engine::Vector3 position) {
  gameObject().SetActive(true);
  MoveWithRecipeItem(position);
  const CraftRecipeSettingData* r = Recipe(recipeId);
  if (!r) return;
  WidgetParts::SetText(_productNameText, LocalizeUtil::GetItemName(r->produced_item_id));
  WidgetParts::SetText(_requiredTimeText, DateUtil::TimeToString(r->required_sec));
  WidgetParts::SetText(_currentCountText, std::to_string(UserData::Instance().ItemData.GetCount(r->produced_item_id)));
  // The empty callback makes the material icons here do nothing when pressed, unlike those in the
  // detail popup.
  ShowCraftMaterials(_requiredItemUiList, SettingDataUtil::GetRequiredItemListForCraftRecipe(recipeId), {});
}

void CraftRecipeDetailUi::MoveWithRecipeItem(engine::Vector3 position) { PlaceBeside(*this, position); }

void CraftRecipeLockedUi::Show(int32_t unlockedLevel, engine::Vector3 position) {
  gameObject().SetActive(true);
  PlaceBeside(*this, position);
  WidgetParts::SetText(_text, LocalizedString::ReplaceWithKey("cr_item_required", "level", unlockedLevel));
}

void CraftView::ShowNoticeText(CraftNoticeType notice) {
  if (!_noticeText) return;
  _noticeText->SetText(LocalizedString::Get(notice == CraftNoticeType::RequiredItemNotEnough ? "cr_notice_not_enough"
                                                                                              : "cr_notice_not_empty"));
  _noticeText->gameObject().SetActive(true);
  // The counter goes up before it is handed on, so each notice has its own number. If notice 2
  // appears while timer 1 is running, timer 1 finds 1 against 2 and leaves the text, which then
  // stays for the full time of notice 2.
  engine::StartRoutine(*this, HideNoticeLater(++_noticeGeneration));
}

engine::Task<> CraftView::HideNoticeLater(int generation) {
  // Unscaled time, so a slowed or stopped game clock doesn't keep the notice on the screen.
  co_await engine::Delay(NoticeTextShowDuration, engine::TimeKind::Unscaled);
  // Only the last notice's timer hides it.
  if (generation == _noticeGeneration && _noticeText) _noticeText->gameObject().SetActive(false);
}

// ---- Presenter ----

void CraftPresenter::Init() {
  // InitFacility reaches the view only through the callbacks set in SubscribeModel, so these must
  // be in place by now.
  CraftModel& model = *GetModel();
  model.InitFacility();
  model.StartUpdateCraftStatus();
  // The opener may have chosen the mode and the category beforehand, so the view is told the
  // current values directly, without a change in the model. The tutorial comes last because it
  // binds buttons and cells that have to exist first.
  GetView()->OnChangeMode(model.Mode);
  GetView()->OnChangeCategory(model.CurrentTabCategory);
  model.ForceTransitionInTutorial();
}

void CraftPresenter::SubscribeModel() {
  engine::Ref<CraftModel> model = Model_;
  engine::Ref<CraftView> view = View_;
  model->OnInitFacility = [model, view] {
    // The facility is looked up at each call, not captured, because a sync replaces the objects.
    const UserCraftFacilityData* f = model ? model->CurrentFacilityData() : nullptr;
    if (f && view) view->InitFacility(f->FacilityId, f->FacilityLevel, f->IsLevelMax(), f->UnlockedFrameCount);
  };
  model->OnUpdateCraftBoxStatus = [view](std::span<const CraftFrameData> frames,
                                         std::span<const CraftFrameData> animating) {
    if (view) view->OnUpdateCraftBoxStatus(frames, animating);
  };
  model->OnReloadRecipeIdList = [view](const std::vector<CraftRecipeStatus>& list, CraftMode mode) {
    if (view) view->OnReloadRecipeIdList(list, mode);
  };
  model->OnChangeCategory = [view](CraftRecipeTabCategory c) {
    if (view) view->OnChangeCategory(c);
  };
  model->OnShowNoticeText = [view](CraftNoticeType n) {
    if (view) view->ShowNoticeText(n);
  };
  model->OnChangeMode = [view](CraftMode m) {
    if (view) view->OnChangeMode(m);
  };
  model->OnBeginDragRecipe = [view](const CraftSelectedRecipeData& d) {
    if (view) view->OnBeginDragRecipe(d);
  };
  model->ShowRecipeDetail = [view](int32_t recipeId) {
    if (view) view->OpenRecipeDetailPopup(recipeId);
  };
  model->BindChangeModeButtonInTutorial = [view] {
    if (view) view->BindChangeModeButtonInTutorial();
  };
  model->BindRecipeButtonInTutorial = [view](int index, bool withDrag) {
    if (view) view->BindRecipeButtonInTutorial(index, withDrag);
  };
  model->BindCloseRecipeDetailButtonInTutorial = [view] {
    if (view) view->BindCloseRecipeDetailButtonInTutorial();
  };
  model->BindCraftBoxButtonInTutorial = [view] {
    if (view) view->BindCraftBoxButtonInTutorial();
  };
  model->HideDragGuideText = [view] {
    if (view) view->HideDragGuideText();
  };
}

void CraftPresenter::SubscribeView() {
  engine::Ref<CraftModel> model = Model_;
  CraftView& view = *GetView();
  // Connects a button only if it exists and drops the pointer data, which none of these actions
  // uses.
  auto click = [](const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
    if (BlockMultiTouchButton* b = button.Get())
      b->SetOnPointerClickCallback([action](engine::PointerEventData&) { action(); });
  };
  click(view.BackButton, [model] {
    if (model) model->UnloadScene();
  });
  engine::Ref<CraftView> self(&view);
  click(view.LevelUpButton, [model, self] {
    if (!model || !self) return;
    // Hands over the task itself, so the confirm popup can wait for the result of the level-up
    // before it goes on.
    self->OpenLevelUpConfirm(model->FacilityId, [model]() { return model->LevelUpFacility(); });
  });
  click(view.ModeButton, [model] {
    if (model) model->ChangeMode();
  });
  click(view.RecentlyTab, [model] {
    if (model) model->ChangeCategory(CraftRecipeTabCategory::Recently);
  });
  click(view.MaterialTab, [model] {
    if (model) model->ChangeCategory(CraftRecipeTabCategory::Material);
  });
  click(view.BattleTab, [model] {
    if (model) model->ChangeCategory(CraftRecipeTabCategory::Battle);
  });
  view.OnClickBox = [model](int32_t frame) {
    if (model) model->OnClickBox(frame);
  };
  view.OnFinishPickAnimation = [model](int32_t frame) {
    if (model) model->OnFinishPickAnimation(frame);
  };
  view.OnSelectRecipe = [model](const CraftSelectedRecipeData& data) {
    if (model) model->OnSelectRecipe(data);
  };
  view.ShowItemDetail = [model](ItemType type, int32_t id) {
    if (model) model->ShowItemDetail(type, id);
  };
  view.OnFinishRecipeDetailPopupShowAnimation = [model] {
    if (model) model->OnFinishRecipeDetailPopupShowAnimation();
  };
  view.OnCloseRecipeDetailPopup = [model] {
    if (model) model->OnCloseRecipeDetailPopup();
  };
  // Finds the cell by index at each call, since a reload destroys the cells and makes new ones. A
  // list that has become shorter, or a cell without an icon, gives null.
  auto cellIcon = [self](int index) -> engine::GameObject* {
    if (!self || index < 0 || static_cast<std::size_t>(index) >= self->_cells.size()) return nullptr;
    CraftRecipeCell* cell = self->_cells[static_cast<std::size_t>(index)].Get();
    return cell && cell->_iconUi ? &cell->_iconUi->gameObject() : nullptr;
  };
  if (view.DragInput) {
    view.DragInput->OnBeginDragCallback = [cellIcon](int index) {
      // Hidden by scale: the pressed icon still carries the drag.
      if (engine::GameObject* icon = cellIcon(index)) icon->transform().localScale = {0, 0, 0};
    };
    // The detail hint follows the finger during the drag, with the same distance and limits as
    // when it opened.
    view.DragInput->OnDragCallback = [self](engine::Vector2 position) {
      if (self && self->_recipeDetailUi) self->_recipeDetailUi->MoveWithRecipeItem({position.x, position.y, 0});
    };
    view.DragInput->OnDropItem = [model](int index) {
      if (model) model->OnDragAndDropRecipe(index);
    };
    // Runs after a drop, a miss and a lost release alike, so the list icon shrunk at the start
    // always gets its size back here.
    view.DragInput->OnEndDragCallback = [self, cellIcon](int index) {
      if (!self) return;
      self->HideHints();
      if (engine::GameObject* icon = cellIcon(index)) icon->transform().localScale = {1, 1, 1};
    };
  }
}

// ---- Scene ----

void BuildCraftScene(engine::Scene& scene) {
  // The widgets go under the canvas, while model, view and presenter share a separate root object.
  // The view finds its widgets only through the fields filled below.
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Craft);
  root.AddComponent<CraftModel>();
  CraftView& view = root.AddComponent<CraftView>();
  root.AddComponent<CraftPresenter>();
  auto& facilitySpines = root.AddComponent<CraftFacilitySpineHolder>();
  auto& boxSpines = root.AddComponent<CraftBoxSpineHolder>();
  // The holders are filled before the view gets the box holder, since InitFacility asks it for a
  // skeleton.
  FillCraftSpineHolders(&facilitySpines, &boxSpines);
  view._boxSpineHolder = boxSpines;
  view._backdropAtlas = CraftBackdropAtlas();

  engine::GameObject& panel = WidgetParts::Child("Panel", canvas, {1080, 1920});
  panel.transform().Stretch();
  panel.AddComponent<engine::Image>().color = kPanelColor;

  engine::Image& wall = WidgetParts::ChildImage("WallImage", panel, {1080, 420}, {0, 500});
  wall.raycastTarget = false;
  wall.color = {1, 1, 1, 0.35f};
  view._wallImage = wall;
  // One shelf above and one below the box strip, which is 280 high around y 500 and so reaches
  // from 360 to 640.
  for (float y : {660.0f, 350.0f}) {
    engine::Image& shelf = WidgetParts::ChildImage("ShelfImage", panel, {1040, 40}, {0, y});
    shelf.raycastTarget = false;
    view._shelfImages.emplace_back(shelf);
  }

  view.BackButton = TextButton(panel, "BackButton", "Back", {-400, 850}, {220, 100});
  view._facilityNameText = TextLabel("FacilityNameText", panel, {420, 80}, {-50, 860}, 44);
  view._levelText = TextLabel("LevelText", panel, {300, 110}, {-50, 770}, 36);
  view.LevelUpButton = TextButton(panel, "LevelUpButton", LocalizedString::Get("cr_lvup"), {370, 820}, {260, 110});

  engine::GameObject& boxes = WidgetParts::Child("BoxRoot", panel, {1040, 280}, {0, 500});
  view._boxRoot = boxes;
  view._noticeText = TextLabel("NoticeText", panel, {900, 70}, {0, 320}, 40);
  view._noticeText->gameObject().SetActive(false);

  // Built without a text: the first OnChangeMode writes it into the label found on the next line.
  view.ModeButton = TextButton(panel, "ModeButton", "", {380, 200}, {240, 100});
  view._modeText = view.ModeButton->gameObject().GetComponentInChildren<engine::Label>();
  view.RecentlyTab = TextButton(panel, "RecentlyTab", "Recent", {-380, 200}, {220, 100});
  view.MaterialTab = TextButton(panel, "MaterialTab", "Materials", {-150, 200}, {220, 100});
  view.BattleTab = TextButton(panel, "BattleTab", "Battle", {80, 200}, {220, 100});
  // The order here fixes the places in _tabs and has to follow the values of
  // CraftRecipeTabCategory, because OnChangeCategory compares the two.
  for (BlockMultiTouchButton* button : {view.RecentlyTab.Get(), view.MaterialTab.Get(), view.BattleTab.Get()}) {
    auto& tab = button->gameObject().AddComponent<SelectableTab>();
    tab.Button = *button;
    tab._base = button->GetComponent<engine::Image>();
    // The bar marking the focused tab lies on the lower edge of the button: half of its height of
    // 100 is 50.
    engine::Image& frame = WidgetParts::ChildImage("Frame", button->gameObject(), {220, 8}, {0, -50});
    frame.color = engine::Color(0.98f, 0.60f, 0.15f, 1);
    frame.raycastTarget = false;
    tab._frame = frame;
    view._tabs.emplace_back(tab);
  }

  // Holds six columns of cells 160 wide, from x -505 to 505, and three rows 200 high, from y 320
  // down to -340. That is room for 18 recipes.
  engine::GameObject& list = WidgetParts::Child("RecipeListRoot", panel, {1040, 760}, {0, -300});
  view._recipeListRoot = list;
  CraftItemDragInput& drag = list.AddComponent<CraftItemDragInput>();
  // The whole box strip is the target, not a single box: a drop hands on the recipe's index and no
  // frame.
  drag._dropTarget = boxes.transform();
  // A child of the panel and not of the list, so a reload of the cells leaves it alone.
  engine::GameObject& dummy = BuildItemIconUi(panel);
  dummy.SetName("DragDummyIcon");
  drag._dummyIcon = dummy.GetComponent<ItemIconUi>();
  view.DragInput = drag;

  engine::Label& guide = TextLabel("GuideText", panel, {900, 60}, {0, 270}, 34, "Drag the recipe onto a box");
  view._guideText = guide.gameObject();

  engine::GameObject& hint = WidgetParts::Child("CraftRecipeDetailUi", panel, {460, 470});
  hint.AddComponent<engine::Image>().color = {1, 1, 1, 0.96f};
  auto& detail = hint.AddComponent<CraftRecipeDetailUi>();
  detail._productNameText = TextLabel("ProductNameText", hint, {440, 56}, {0, 195}, 34);
  detail._requiredTimeText = TextLabel("RequiredTimeText", hint, {210, 50}, {-110, 140}, 30);
  detail._currentCountText = TextLabel("CurrentCountText", hint, {210, 50}, {110, 140}, 30);
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& row = BuildRequiredItemUi(hint);
    // Two columns and two rows: row 0 is at -110 and 20, row 3 at 110 and -160.
    row.transform().anchoredPosition = {-110.0f + 220.0f * static_cast<float>(i % 2), i < 2 ? 20.0f : -160.0f};
    RequiredItemUi* ui = row.GetComponent<RequiredItemUi>();
    if (ui->_requiredCountText) ui->_requiredCountText->transform().SetSize({200, 50});
    detail._requiredItemUiList.emplace_back(ui);
  }
  view._recipeDetailUi = detail;

  engine::GameObject& locked = WidgetParts::Child("CraftRecipeLockedUi", panel, {460, 100});
  locked.AddComponent<engine::Image>().color = {1, 1, 1, 0.96f};
  auto& lockedUi = locked.AddComponent<CraftRecipeLockedUi>();
  lockedUi._text = TextLabel("Text", locked, {440, 80}, {}, 32);
  view._recipeLockedUi = lockedUi;

  // The builder functions serve as templates, so a popup's widgets are made only when the view
  // opens it. The view's open methods return at once if their template is empty.
  view._recipeDetailPopupTemplate = BuildCraftRecipeDetailPopup;
  view._levelUpConfirmPopupTemplate = BuildCraftFacilityLevelUpConfirmPopup;
  view._levelUpCompletePopupTemplate = BuildCraftFacilityLevelUpCompletePopup;
}

}  // namespace Vantor
