#include <algorithm>
#include <memory>

#include "craft/CraftView.h"
#include "data/LocalizeUtil.h"
#include "data/MasterData.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "player/UserData.h"
#include "text/DateUtil.h"
#include "text/LocalizedString.h"

namespace Vantor {

namespace {

constexpr engine::Color kPanelColor{0.95f, 0.94f, 0.90f, 1};
constexpr engine::Color kTextColor{0.12f, 0.12f, 0.16f, 1};
constexpr engine::Color kButtonColor{0.80f, 0.86f, 0.95f, 1};
constexpr engine::Color kBoxColor{0.86f, 0.80f, 0.70f, 1};
constexpr float kBoxStep = 200;

// The icon's count label is too low for its digits' line height: a single product shows no count.
std::optional<int32_t> ShownCount(int32_t count) { return count > 1 ? std::optional(count) : std::nullopt; }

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

// ---- Box ----

void CraftBox::Init(std::optional<int32_t> unlockLevel, int32_t frameNumber, std::function<void(int32_t)> onClickBox,
                    std::function<void(int32_t)> onFinishPickAnimation) {
  _isLocked = unlockLevel.has_value();
  _frameNumber = frameNumber;
  _onClickBox = std::move(onClickBox);
  _onFinishPickAnimation = std::move(onFinishPickAnimation);
  if (_lockedRoot) _lockedRoot->SetActive(_isLocked);
  if (_iconUi) _iconUi->gameObject().SetActive(false);
  if (_statusText) _statusText->SetText("");
  if (_isLocked && _unlockLevelText)
    _unlockLevelText->SetText(LocalizedString::ReplaceWithKey("cr_frame_unlock", "level", *unlockLevel));
  engine::Ref<CraftBox> self(this);
  if (_button)
    _button->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self && self->_onClickBox) self->_onClickBox(self->_frameNumber);
    });
}

void CraftBox::UpdateCraftingStatus(const CraftFrameData& frame, bool isFront, bool hasPicked) {
  if (_isLocked || _isAnimating) return;
  if (_iconUi) _iconUi->gameObject().SetActive(false);
  if (_statusText) _statusText->SetText("");
  if (frame.IsEmpty()) return;
  if (hasPicked) {
    _isAnimating = true;
    engine::StartRoutine(*this, PlayPickAnimation());
    return;
  }
  if (frame.CraftRecipeId != _displayedRecipeId) {
    if (const CraftRecipeSettingData* r = Recipe(*frame.CraftRecipeId); r && _iconUi)
      _iconUi->Init(r->produced_item_id, ShownCount(r->produced_count), false, false, RewardOriginType::NONE);
    _displayedRecipeId = frame.CraftRecipeId;
  }
  if (_iconUi) _iconUi->gameObject().SetActive(true);
  if (!_statusText) return;
  if (frame.TotalRemainTime <= 0) _statusText->SetText("Done");
  else if (isFront) _statusText->SetText(DateUtil::TimeToString(frame.TotalRemainTime));
}

engine::Task<> CraftBox::PlayPickAnimation() {
  co_await engine::Delay(PickAnimationDuration);
  _isAnimating = false;
  if (_onFinishPickAnimation) _onFinishPickAnimation(_frameNumber);
}

// ---- Cell ----

void CraftRecipeCell::Init(int index, const CraftRecipeStatus& status,
                           std::function<void(const CraftSelectedRecipeData&)> onSelect,
                           std::function<void()> onRelease) {
  _index = index;
  _recipeStatus = status;
  _onSelect = std::move(onSelect);
  _onReleaseWithoutDrag = std::move(onRelease);
  engine::Ref<CraftRecipeCell> self(this);
  BlockMultiTouchButton* button = _iconUi ? _iconUi->Button.Get() : nullptr;
  if (!button) return;
  button->OnPointerDownCallback = [self](engine::PointerEventData& data) {
    if (!self || !self->_onSelect || !self->_recipeStatus) return;
    const engine::Vector3 at = self->_iconUi->transform().position();
    self->_onSelect({.DraggingRecipeIndex = self->_index,
                     .DraggingRecipeId = self->_recipeStatus->RecipeId,
                     .RecipeStatusType = self->_recipeStatus->RecipeStatusType,
                     .BeginItemPosition = at,
                     .PressPosition = {data.position.x, data.position.y, 0}});
  };
  button->OnPointerUpCallback = [self](engine::PointerEventData& data) {
    if (self && self->_onReleaseWithoutDrag && !data.dragging) self->_onReleaseWithoutDrag();
  };
}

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
  if (_draggingRecipeIndex) return;
  _draggingRecipeIndex = data.DraggingRecipeIndex;
  _distanceDelta = {data.BeginItemPosition.x - data.PressPosition.x, data.BeginItemPosition.y - data.PressPosition.y};
  if (const CraftRecipeSettingData* r = Recipe(data.DraggingRecipeId); r && _dummyIcon)
    _dummyIcon->Init(r->produced_item_id, ShownCount(r->produced_count),
                     data.RecipeStatusType == CraftRecipeStatusType::InsufficientResources, false,
                     RewardOriginType::NONE);
}

void CraftItemDragInput::ClearSelection() {
  _draggingRecipeIndex.reset();
  _dragging = false;
  if (_dummyIcon) _dummyIcon->gameObject().SetActive(false);
}

void CraftItemDragInput::Update() {
  if (_draggingRecipeIndex && engine::Input::TouchCount() == 0) {
    const int index = *_draggingRecipeIndex;
    ClearSelection();
    if (OnEndDragCallback) OnEndDragCallback(index);
  }
}

void CraftItemDragInput::OnBeginDrag(engine::PointerEventData&) {
  if (!_draggingRecipeIndex || !IsActiveAndEnabled()) return;
  _dragging = true;
  if (_dummyIcon) _dummyIcon->gameObject().SetActive(true);
}

void CraftItemDragInput::OnDrag(engine::PointerEventData& data) {
  if (!_dragging || !_dummyIcon) return;
  _dummyIcon->transform().SetPosition({data.position.x + _distanceDelta.x, data.position.y + _distanceDelta.y, 0});
}

void CraftItemDragInput::OnEndDrag(engine::PointerEventData& data) {
  if (!_dragging || !_draggingRecipeIndex) return;
  OnDrag(data);
  const int index = *_draggingRecipeIndex;
  const engine::Vector3 at = _dummyIcon ? _dummyIcon->transform().position() : engine::Vector3{};
  const bool inside = _dropTarget && _dropTarget->WorldRect().Contains({at.x, at.y});
  ClearSelection();
  if (inside && OnDropItem) OnDropItem(index);
  if (OnEndDragCallback) OnEndDragCallback(index);
}

// ---- View ----

void CraftView::InitFacility(int32_t facilityId, int32_t facilityLevel, bool isLevelMax, int32_t unlockedFrameCount) {
  if (_levelText)
    _levelText->SetText(LocalizeUtil::GetLevelShortPrefix() + "<size=200%>" + std::to_string(facilityLevel) +
                        "</size>" + (isLevelMax ? "(MAX)" : ""));
  if (_facilityNameText) _facilityNameText->SetText(LocalizeUtil::GetFacilityName(facilityId));
  for (auto& [n, box] : _boxDic)
    if (box) engine::Destroy(box->gameObject());
  _boxDic.clear();
  if (_lockedBox) engine::Destroy(_lockedBox->gameObject());
  _lockedBox.Reset();
  engine::Ref<CraftView> self(this);
  auto makeBox = [&](int slot) -> CraftBox& {
    engine::GameObject& object = WidgetParts::Child("CraftBox", *_boxRoot, {180, 250},
                                                    {-400 + kBoxStep * static_cast<float>(slot), 0});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = kBoxColor;
    CraftBox& box = object.AddComponent<CraftBox>();
    box._button = object.AddComponent<BlockMultiTouchButton>();
    box._button->targetGraphic = image;
    engine::GameObject& icon = BuildItemIconUi(object);
    icon.transform().anchoredPosition = {0, 35};
    box._iconUi = icon.GetComponent<ItemIconUi>();
    box._statusText = TextLabel("StatusText", object, {180, 60}, {0, -90}, 28);
    engine::GameObject& locked = WidgetParts::Child("LockedRoot", object, {180, 250});
    box._unlockLevelText = TextLabel("UnlockLevelText", locked, {170, 160}, {}, 26);
    box._lockedRoot = locked;
    return box;
  };
  for (int32_t n = 0; n < unlockedFrameCount; ++n) {
    CraftBox& box = makeBox(n);
    box.Init(std::nullopt, n,
             [self](int32_t frame) {
               if (self && self->OnClickBox) self->OnClickBox(frame);
             },
             [self](int32_t frame) {
               if (self && self->OnFinishPickAnimation) self->OnFinishPickAnimation(frame);
             });
    _boxDic[n] = box;
  }
  auto facilities = MasterData::Instance().Facility();
  const FacilitySettingData* row = facilities ? facilities->ByID(facilityId) : nullptr;
  if (row && unlockedFrameCount >= 0 &&
      row->unlock_reservation_required_lv.size() >= static_cast<std::size_t>(unlockedFrameCount) + 1) {
    CraftBox& box = makeBox(unlockedFrameCount);
    box.Init(row->unlock_reservation_required_lv[static_cast<std::size_t>(unlockedFrameCount)], unlockedFrameCount,
             {}, {});
    _lockedBox = box;
  }
  if (LevelUpButton) LevelUpButton->SetEnabledAsCommonButton(!isLevelMax);
}

void CraftView::OnUpdateCraftBoxStatus(std::span<const CraftFrameData> frames,
                                       std::span<const CraftFrameData> animating) {
  auto picked = [&](int32_t n) {
    return std::any_of(animating.begin(), animating.end(), [n](const CraftFrameData& f) { return f.FrameNumber == n; });
  };
  std::vector<CraftFrameData> shown;
  for (const CraftFrameData& f : frames)
    if (!picked(f.FrameNumber)) shown.push_back(f);
  shown.insert(shown.end(), animating.begin(), animating.end());
  std::stable_sort(shown.begin(), shown.end(), [](const CraftFrameData& a, const CraftFrameData& b) {
    if (a.HasFinished() != b.HasFinished()) return !a.HasFinished();
    if (a.IsEmpty() != b.IsEmpty()) return !a.IsEmpty();
    if (a.PushedAt != b.PushedAt) return a.PushedAt < b.PushedAt;
    return a.OrderInSamePushedAt < b.OrderInSamePushedAt;
  });
  for (std::size_t p = 0; p < shown.size(); ++p) {
    auto it = _boxDic.find(shown[p].FrameNumber);
    if (it == _boxDic.end() || !it->second) continue;
    CraftBox& box = *it->second;
    box.UpdateCraftingStatus(shown[p], p == 0, picked(shown[p].FrameNumber));
    box.transform().anchoredPosition = {-400 + kBoxStep * static_cast<float>(p), 0};
  }
}

void CraftView::OnReloadRecipeIdList(const std::vector<CraftRecipeStatus>& recipes, CraftMode mode) {
  for (auto& cell : _cells)
    if (cell) engine::Destroy(cell->gameObject());
  _cells.clear();
  engine::Ref<CraftView> self(this);
  for (std::size_t i = 0; i < recipes.size(); ++i) {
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
          self->HideHints();
          if (self->DragInput) self->DragInput->ClearSelection();
        });
    cell.ChangeMode(mode);
    _cells.emplace_back(cell);
  }
}

void CraftView::OnChangeCategory(CraftRecipeTabCategory category) {
  const std::pair<engine::Ref<BlockMultiTouchButton>*, CraftRecipeTabCategory> tabs[] = {
      {&RecentlyTab, CraftRecipeTabCategory::Recently},
      {&MaterialTab, CraftRecipeTabCategory::Material},
      {&BattleTab, CraftRecipeTabCategory::Battle}};
  for (auto& [tab, c] : tabs)
    if (BlockMultiTouchButton* b = tab->Get())
      if (auto* image = b->GetComponent<engine::Image>())
        image->color = c == category ? engine::Color{0.98f, 0.85f, 0.45f, 1} : kButtonColor;
}

void CraftView::OnChangeMode(CraftMode mode) {
  if (_modeText) _modeText->SetText(LocalizedString::Get(mode == CraftMode::Craft ? "cr_mode_detail" : "cr_mode_craft"));
  for (auto& cell : _cells)
    if (cell) cell->ChangeMode(mode);
}

void CraftView::OnBeginDragRecipe(const CraftSelectedRecipeData& data) {
  if (_detailHint) _detailHint->SetActive(true);
  if (data.RecipeStatusType == CraftRecipeStatusType::Locked) {
    if (DragInput) DragInput->SetEnabled(false);
    const CraftRecipeSettingData* r = Recipe(data.DraggingRecipeId);
    if (_detailHintText)
      _detailHintText->SetText(LocalizedString::ReplaceWithKey("cr_item_required", "level", r ? r->unlocked_level : 0));
    return;
  }
  if (DragInput) {
    DragInput->SetEnabled(true);
    DragInput->OnSelectRecipe(data);
  }
  if (const CraftRecipeSettingData* r = Recipe(data.DraggingRecipeId); r && _detailHintText)
    _detailHintText->SetText(LocalizeUtil::GetItemName(r->produced_item_id) + "  " +
                             DateUtil::TimeToString(r->required_sec));
}

void CraftView::HideHints() {
  if (_detailHint) _detailHint->SetActive(false);
}

void CraftView::ShowNoticeText(CraftNoticeType notice) {
  if (!_noticeText) return;
  _noticeText->SetText(LocalizedString::Get(notice == CraftNoticeType::RequiredItemNotEnough ? "cr_notice_not_enough"
                                                                                              : "cr_notice_not_empty"));
  _noticeText->gameObject().SetActive(true);
  engine::StartRoutine(*this, HideNoticeLater(++_noticeGeneration));
}

engine::Task<> CraftView::HideNoticeLater(int generation) {
  co_await engine::Delay(NoticeTextShowDuration, engine::TimeKind::Unscaled);
  // Only the last notice's timer hides it.
  if (generation == _noticeGeneration && _noticeText) _noticeText->gameObject().SetActive(false);
}

// ---- Presenter ----

void CraftPresenter::Init() {
  CraftModel& model = *GetModel();
  model.InitFacility();
  model.StartUpdateCraftStatus();
  GetView()->OnChangeMode(model.Mode);
  GetView()->OnChangeCategory(model.CurrentTabCategory);
}

void CraftPresenter::SubscribeModel() {
  engine::Ref<CraftModel> model = Model_;
  engine::Ref<CraftView> view = View_;
  model->OnInitFacility = [model, view] {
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
  model->ShowRecipeDetail = [model](int32_t recipeId) {
    const CraftRecipeSettingData* r = Recipe(recipeId);
    if (!r) return;
    GlobalCanvas::OpenMessagePopup(
        LocalizeUtil::GetItemName(r->produced_item_id),
        LocalizedString::ReplaceWithKey("cr_rd_possessed", "count",
                                        UserData::Instance().ItemData.GetCount(r->produced_item_id)),
        "");
    if (model) model->OnFinishRecipeDetailPopupShowAnimation();
  };
}

void CraftPresenter::SubscribeView() {
  engine::Ref<CraftModel> model = Model_;
  CraftView& view = *GetView();
  auto click = [](const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
    if (BlockMultiTouchButton* b = button.Get())
      b->SetOnPointerClickCallback([action](engine::PointerEventData&) { action(); });
  };
  click(view.BackButton, [model] {
    if (model) model->UnloadScene();
  });
  click(view.LevelUpButton, [model] {
    if (model) model->OpenLevelUpConfirm();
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
  engine::Ref<CraftView> self(&view);
  if (view.DragInput) {
    view.DragInput->OnDropItem = [model](int index) {
      if (model) model->OnDragAndDropRecipe(index);
    };
    view.DragInput->OnEndDragCallback = [self](int) {
      if (self) self->HideHints();
    };
  }
}

// ---- Scene ----

void BuildCraftScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Craft);
  root.AddComponent<CraftModel>();
  CraftView& view = root.AddComponent<CraftView>();
  root.AddComponent<CraftPresenter>();

  engine::GameObject& panel = WidgetParts::Child("Panel", canvas, {1080, 1920});
  panel.transform().Stretch();
  panel.AddComponent<engine::Image>().color = kPanelColor;

  view.BackButton = TextButton(panel, "BackButton", "Back", {-400, 850}, {220, 100});
  view._facilityNameText = TextLabel("FacilityNameText", panel, {420, 80}, {-50, 860}, 44);
  view._levelText = TextLabel("LevelText", panel, {300, 110}, {-50, 770}, 36);
  view.LevelUpButton = TextButton(panel, "LevelUpButton", LocalizedString::Get("cr_lvup"), {370, 820}, {260, 110});

  engine::GameObject& boxes = WidgetParts::Child("BoxRoot", panel, {1040, 280}, {0, 500});
  view._boxRoot = boxes;
  view._noticeText = TextLabel("NoticeText", panel, {900, 70}, {0, 320}, 40);
  view._noticeText->gameObject().SetActive(false);

  view.ModeButton = TextButton(panel, "ModeButton", "", {380, 200}, {240, 100});
  view._modeText = view.ModeButton->gameObject().GetComponentInChildren<engine::Label>();
  view.RecentlyTab = TextButton(panel, "RecentlyTab", "Recent", {-380, 200}, {220, 100});
  view.MaterialTab = TextButton(panel, "MaterialTab", "Materials", {-150, 200}, {220, 100});
  view.BattleTab = TextButton(panel, "BattleTab", "Battle", {80, 200}, {220, 100});

  engine::GameObject& list = WidgetParts::Child("RecipeListRoot", panel, {1040, 760}, {0, -300});
  view._recipeListRoot = list;
  CraftItemDragInput& drag = list.AddComponent<CraftItemDragInput>();
  drag._dropTarget = boxes.transform();
  engine::GameObject& dummy = BuildItemIconUi(panel);
  dummy.SetName("DragDummyIcon");
  drag._dummyIcon = dummy.GetComponent<ItemIconUi>();
  view.DragInput = drag;

  engine::GameObject& hint = WidgetParts::Child("RecipeDetailUi", panel, {900, 90}, {0, -760});
  hint.AddComponent<engine::Image>().color = {1, 1, 1, 1};
  view._detailHintText = TextLabel("Text", hint, {880, 80}, {}, 34);
  view._detailHint = hint;
  hint.SetActive(false);
}

}  // namespace Vantor
