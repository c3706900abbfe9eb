/*
 * Builds the storage and disposal screens in code and joins each model to its view. A scene gets a
 * canvas with the widgets and a root object with the model, view and presenter. The builders fill
 * the view's references, and the presenters bind clicks through them. A press goes to the model,
 * which changes its state and raises a callback that the presenter turns into a redraw of the
 * view. The level-up popups are handed to the view as build functions, to be made later.
 */
#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/GlobalCanvasBuilder.h"
#include "framework/Presenter.h"
#include "framework/SceneName.h"
#include "framework/ScreenCanvas.h"
#include "framework/SelectableTab.h"
#include "framework/WidgetParts.h"
#include "items/ItemIconUi.h"
#include "items/RequiredItemUi.h"
#include "framework/MenuParts.h"
#include "player/UserData.h"
#include "storage/StorageModel.h"
#include "storage/StorageView.h"
#include "text/LocalizedText.h"

namespace Vantor {
namespace {

using MenuParts::kTextColor;

// The text comes from the key through a LocalizedText component, so callers set none on the label.
void Keyed(engine::Label& label, const std::string& key) { label.gameObject().AddComponent<LocalizedText>()._textKey = key; }

// A coroutine of its own: a coroutine lambda would keep only a reference to its captures.
engine::Task<bool> LevelUpOf(engine::Ref<StorageModel> model) {
  // A press after the model has gone ends as a level-up that did not succeed.
  if (!model) co_return false;
  co_return co_await model->LevelUp();
}

class StoragePresenter : public Presenter<StorageModel, StorageView> {
 public:
  // Loading the list raises OnReloadStorageItemList. It raises neither the selection nor the
  // category callback, so the detail panel and the tabs are set by direct calls. ChangeCategory
  // could not do this, as it returns at once for the tab that is already current.
  void Init() override {
    GetModel()->ReloadItemList();
    if (StorageDetailUi* detail = GetView()->DetailUi.Get()) detail->OnChangeSelectedItemId(GetModel()->SelectedItemId);
    GetView()->OnChangeCategory(GetModel()->CurrentTabCategory);
  }
  // The handlers capture the view as a Ref and test it when they run, not when they are bound.
  void SubscribeModel() override {
    engine::Ref<StorageView> view = View_;
    StorageModel& model = *GetModel();
    model.OnChangeCategory = [view](StorageTabCategory category) {
      if (view) view->OnChangeCategory(category);
    };
    model.OnReloadStorageItemList = [view] {
      if (view) view->ReloadDisplayedStorageItemList();
    };
    model.OnLevelUp = [view] {
      if (view) view->OnLevelUp();
    };
    model.OnUpdateStorageCount = [view] {
      if (view) view->UpdateStorageCountView();
    };
    model.OnChangeSelectedItemId = [view](std::optional<int32_t> itemId) {
      // DetailUi is a reference of its own and can be empty even when the view is there.
      if (view && view->DetailUi) view->DetailUi->OnChangeSelectedItemId(itemId);
    };
  }
  void SubscribeView() override {
    StorageView& view = *GetView();
    engine::Ref<StorageModel> model = Model_;
    view.OnClose = [model] {
      if (model) model->UnloadScene();
    };
    if (StorageDetailUi* detail = view.DetailUi.Get())
      if (BlockMultiTouchButton* button = detail->AddDisposeItemSceneButton.Get())
        button->SetOnPointerClickCallback([model](engine::PointerEventData&) {
          if (model) model->AddDisposeItemScene();
        });
    // Hands out the model's own list, so the view reads the current entries without a copy. The
    // written return type matters: a deduced one would return the vector by value. Without a model
    // the result is a static empty list, which outlives the call.
    view.GetStorageItemDataList = [model]() -> const std::vector<ItemData>& {
      static const std::vector<ItemData> kNone;
      return model ? model->StorageItemDataList : kNone;
    };
    // A tab's position is taken as its category number, so position 2 selects BuildUp. The order
    // in which the builder adds tabs must therefore follow StorageTabCategory. The index is
    // captured by value because the loop has ended by the time of a click.
    for (std::size_t i = 0; i < view._tabs.size(); ++i)
      if (SelectableTab* tab = view._tabs[i].Get())
        if (BlockMultiTouchButton* button = tab->Button.Get())
          button->SetOnPointerClickCallback([model, i](engine::PointerEventData&) {
            if (model) model->ChangeCategory(static_cast<StorageTabCategory>(i));
          });
    view.OnClickItemInStorage = [model](int32_t index) {
      if (model) model->ChangeSelectedItemIndex(index);
    };
    // The task is returned to the view, which can wait for the result of the level-up.
    view.OnClickLevelUpButton = [model] { return LevelUpOf(model); };
    view.ShowItemDetail = [model](ItemType type, int32_t id) {
      if (model) model->ShowItemDetail(type, id);
    };
  }
};

// Binds the disposal screen. A count button changes the model, whose callback leads to Redraw. A
// finished disposal starts the view's close animation, and the scene is unloaded when that has
// ended, so the player sees the popup close first.
class DisposeItemPresenter : public Presenter<DisposeItemModel, DisposeItemView> {
 public:
  void Init() override {
    // The view is given its item before the first count is drawn.
    GetView()->InitView(GetModel()->DisposedItemId);
    Redraw();
  }
  void SubscribeModel() override {
    engine::Ref<DisposeItemPresenter> self(this);
    GetModel()->OnChangeDisposedCount = [self] {
      if (self) self->Redraw();
    };
    engine::Ref<DisposeItemView> view = View_;
    GetModel()->OnFinishDisposeItem = [view] {
      if (view) view->PlayCloseAnimation();
    };
  }
  void SubscribeView() override {
    DisposeItemView& view = *GetView();
    engine::Ref<DisposeItemModel> model = Model_;
    view.OnFinishCloseAnimation = [model] {
      if (model) model->UnloadScene();
    };
    // Wraps an action that takes no arguments as a click handler, dropping the event data. An
    // absent button is skipped.
    auto bind = [](const engine::Ref<BlockMultiTouchButton>& button, std::function<void()> action) {
      if (BlockMultiTouchButton* b = button.Get())
        b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
    };
    bind(view.DisposeButton, [model] {
      if (model) model->SendDisposeItemApi();
    });
    // Makes the handler for one kind of change. The inner lambda copies both the model reference
    // and the type, so it stays valid after this method has returned.
    auto change = [model](DisposeItemChangedCountType type) {
      return [model, type] {
        if (model) model->ChangeDisposedCount(type);
      };
    };
    bind(view.Plus1Button, change(DisposeItemChangedCountType::Plus1));
    bind(view.Plus10Button, change(DisposeItemChangedCountType::Plus10));
    bind(view.Minus1Button, change(DisposeItemChangedCountType::Minus1));
    bind(view.Minus10Button, change(DisposeItemChangedCountType::Minus10));
    bind(view.ResetButton, change(DisposeItemChangedCountType::Reset));
    bind(view.MaxButton, change(DisposeItemChangedCountType::Max));
    view.ShowItemDetail = [model](ItemType type, int32_t id) {
      if (model) model->ShowItemDetail(type, id);
    };
  }

 private:
  void Redraw() {
    // Reached from a model callback as well as from Init, so both sides are tested.
    if (GetView() && GetModel()) GetView()->UpdateCount(GetModel()->DisposedItemId, GetModel()->WillDisposeCount);
  }
};

// The box height follows the font size, which leaves room for one line: at 32 it is 32 * 1.6 + 10
// = 61.2, with a fixed width of 800.
engine::Label& PopupText(engine::GameObject& window, const char* name, engine::Vector2 position, float fontSize = 32) {
  engine::Label& label = AddPopupLabel(window, name, position, {800, fontSize * 1.6f + 10});
  label.fontSize = fontSize;
  label.color = kTextColor;
  return label;
}

// Builds the popup that asks before a level-up and stores the widgets whose content varies in the
// popup's fields. Titles and notices have fixed keys, while the capacities and required items are
// left for the popup to fill.
engine::GameObject& BuildLevelUpConfirmPopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<StorageLevelUpConfirmPopup>(parent, "StorageLevelUpConfirmPopup");
  engine::GameObject& window = PopupWindow(popup);
  Keyed(PopupText(window, "TitleText", {0, 270}, 44), "st_lvup_title");
  popup._currentCapacityText = PopupText(window, "CurrentCapacityText", {-200, 190}, 40);
  PopupText(window, "Arrow", {0, 190}, 40).text = "->";
  popup._nextCapacityText = PopupText(window, "NextCapacityText", {200, 190}, 40);
  // Three slots stand 220 apart around the centre, at x = -220, 0 and 220, and are listed from
  // left to right.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& row = BuildRequiredItemUi(window);
    row.transform().anchoredPosition = {-220.0f + 220.0f * static_cast<float>(i), 40};
    if (engine::Label* count = row.GetComponent<RequiredItemUi>()->_requiredCountText.Get())
      count->transform().sizeDelta = {200, 50};
    popup._requiredItemUiList.push_back(row.GetComponent<RequiredItemUi>());
  }
  // The notice and the shortage text below share one position and would overprint each other if
  // shown together. The popup keeps both objects so that it can switch between them.
  engine::Label& notice = PopupText(window, "NoticeRoot", {0, -120}, 30);
  Keyed(notice, "st_lvup_notice");
  popup._noticeRoot = notice.gameObject();
  engine::Label& shortText = PopupText(window, "InsufficientText", {0, -120}, 30);
  shortText.color = RequiredItemUi::ShortColor;
  Keyed(shortText, "st_lvup_insufficient");
  popup._insufficientText = shortText.gameObject();
  return popup.gameObject();
}

// The title and the arrow are complete here; the two capacity labels get their numbers later
// through the popup's fields.
engine::GameObject& BuildLevelUpCompletePopup(engine::GameObject& parent) {
  auto& popup = BuildPopupFrame<StorageLevelUpCompletePopup>(parent, "StorageLevelUpCompletePopup");
  engine::GameObject& window = PopupWindow(popup);
  Keyed(PopupText(window, "TitleText", {0, 250}, 44), "st_lvup_complete_title");
  popup._previousCapacityText = PopupText(window, "PreviousCapacityText", {-200, 60}, 48);
  PopupText(window, "Arrow", {0, 60}, 48).text = "->";
  popup._newCapacityText = PopupText(window, "NewCapacityText", {200, 60}, 48);
  return popup.gameObject();
}

}  // namespace

void BuildStorageScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::Storage);
  root.AddComponent<StorageModel>();
  StorageView& view = root.AddComponent<StorageView>();
  root.AddComponent<StoragePresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {1020, 1560}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {600, 70}, {-180, 720}, 44).gameObject().AddComponent<LocalizedText>()._textKey =
      "st_title";
  view._storageCountText = MenuParts::Label("StorageCountText", panel, {300, 60}, {330, 720}, 36);
  view.OpenLevelUpConfirmButton = MenuParts::Button(panel, "OpenLevelUpConfirmButton", "st_btn_level_up", {330, 630},
                                                    {300, 90}, true);
  // Takes the same place as the level-up button, so the two would overlap if both were visible.
  view._levelUpUnavailableText = MenuParts::Label("LevelUpUnavailableText", panel, {340, 60}, {330, 630}, 30);
  view._levelUpUnavailableText->gameObject().AddComponent<LocalizedText>()._textKey = "st_level_max";
  // The order must match StorageTabCategory, because the presenter turns a tab's position into its
  // category.
  const char* tabKeys[] = {"st_tab_all", "st_tab_craft_battle", "st_tab_build_up", "st_tab_other"};
  for (int i = 0; i < 4; ++i) {
    // Tabs 240 wide at steps of 250 leave gaps of 10, with centres at x = -375, -125, 125 and 375.
    BlockMultiTouchButton& button = MenuParts::Button(panel, std::string("Tab") + std::to_string(i), tabKeys[i],
                                                      {-375.0f + 250.0f * static_cast<float>(i), 520}, {240, 90}, true);
    auto& tab = button.gameObject().AddComponent<SelectableTab>();
    tab.Button = button;
    tab._base = button.GetComponent<engine::Image>();
    // A bar 8 high, placed 45 below the button's middle, which is the lower edge of a button 90
    // high.
    engine::Image& frame = WidgetParts::ChildImage("Frame", button.gameObject(), {240, 8}, {0, -45});
    frame.color = engine::Color(0.98f, 0.60f, 0.15f, 1);
    // The bar lies over the button and would otherwise take presses meant for it.
    frame.raycastTarget = false;
    tab._frame = frame;
    // Appended in loop order, which the presenter relies on.
    view._tabs.push_back(tab);
  }

  engine::GameObject& grid = WidgetParts::Child("ScrollList", panel, {984, 640}, {0, 140});
  grid.AddComponent<engine::Image>().color = engine::Color(0.90f, 0.89f, 0.85f, 1);
  // One cell is built as the pattern for the list's cells. The builder captures nothing, so it
  // does not depend on this function's local variables.
  engine::GameObject& cellTemplate = engine::MakeTemplate(
      [](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& cell = WidgetParts::Child("StorageItemCell", parent, {164, 164});
        auto& storageCell = cell.AddComponent<StorageItemCell>();
        // The icon is a child of the cell, so it can be shifted without moving the cell itself.
        // With six columns the shift is -164 * 5 / 2 = -410.
        engine::GameObject& icon = BuildItemIconUi(cell);
        // A row puts its cells one width apart from its centre; the icons shift back so that the
        // six of a row sit centred in the grid.
        icon.transform().anchoredPosition = {-164.0f * (StorageView::ColumnCount - 1) / 2, 0};
        storageCell._itemIconUi = icon.GetComponent<ItemIconUi>();
        if (engine::Label* count = storageCell._itemIconUi->_countText.Get()) count->transform().sizeDelta = {150, 50};
        return cell;
      },
      grid, false);
  auto& list = grid.AddComponent<MultiCellScrollList>();
  // The list takes the cell's component, not its game object, so the template must carry a
  // StorageItemCell.
  list._subCellTemplate = cellTemplate.GetComponent<StorageItemCell>();
  view._scrollList = list;

  engine::GameObject& detailRoot = WidgetParts::Child("StorageDetailUi", panel, {984, 360}, {0, -400});
  detailRoot.AddComponent<engine::Image>().color = engine::Color(1, 1, 1, 1);
  auto& detail = detailRoot.AddComponent<StorageDetailUi>();
  engine::GameObject& detailIcon = BuildItemIconUi(detailRoot);
  detailIcon.transform().anchoredPosition = {-380, 60};
  detail._itemIconUi = detailIcon.GetComponent<ItemIconUi>();
  detail._nameText = MenuParts::Label("NameText", detailRoot, {600, 60}, {80, 130}, 38);
  detail._descText = MenuParts::Label("DescText", detailRoot, {720, 190}, {120, -5}, 24);
  // Kept on the detail panel, where the presenter looks for it, and not on the view itself.
  detail.AddDisposeItemSceneButton =
      MenuParts::Button(detailRoot, "AddDisposeItemSceneButton", "st_btn_dispose", {300, -120}, {300, 90}, true);
  view.DetailUi = detail;
  view._closeButton = MenuParts::CloseButton(panel, -690);

  // The functions are stored, not called, so opening the screen builds neither popup.
  view._levelUpConfirmPopupTemplate = BuildLevelUpConfirmPopup;
  view._levelUpCompletePopupTemplate = BuildLevelUpCompletePopup;
}

// Builds the disposal screen with the same split between canvas and root object. The item and the
// count are not known here: the presenter's Init passes them from the model to the view.
void BuildDisposeItemScene(engine::Scene& scene) {
  engine::GameObject& canvas = engine::GameObject::CreateIn(scene, "Canvas");
  AddScreenCanvas(canvas);
  engine::GameObject& root = engine::GameObject::CreateIn(scene, SceneName::DisposeItem);
  root.AddComponent<DisposeItemModel>();
  DisposeItemView& view = root.AddComponent<DisposeItemView>();
  root.AddComponent<DisposeItemPresenter>();

  engine::GameObject& panel = MenuParts::BuildPopupPanel(canvas, {900, 1000}, view._popupRoot);
  MenuParts::Label("TitleText", panel, {700, 70}, {0, 430}, 44).gameObject().AddComponent<LocalizedText>()._textKey =
      "dsi_title";
  engine::GameObject& icon = BuildItemIconUi(panel);
  icon.transform().anchoredPosition = {-300, 260};
  view._itemIconUi = icon.GetComponent<ItemIconUi>();
  if (engine::Label* count = view._itemIconUi->_countText.Get()) count->transform().sizeDelta = {150, 50};
  view._beforeCountText = MenuParts::Label("BeforeCountText", panel, {500, 60}, {120, 290}, 34);
  MenuParts::Label("AfterTitle", panel, {250, 60}, {20, 220}, 34).gameObject().AddComponent<LocalizedText>()._textKey =
      "dsi_after";
  view._afterCountText = MenuParts::Label("AfterCountText", panel, {200, 60}, {250, 220}, 34);
  view._descText = MenuParts::Label("DescText", panel, {800, 120}, {0, 80}, 32);
  // The four step buttons share this height. Reset and Max sit 130 lower, at y = -210, under the
  // inner pair at x = -165 and 165.
  const float y = -80;
  // The step, reset and max buttons show their text as written; buttons whose text is a key pass
  // true as the last argument.
  view.Minus10Button = MenuParts::Button(panel, "Minus10Button", "-10", {-330, y}, {150, 100});
  view.Minus1Button = MenuParts::Button(panel, "Minus1Button", "-1", {-165, y}, {150, 100});
  view.Plus1Button = MenuParts::Button(panel, "Plus1Button", "+1", {165, y}, {150, 100});
  view.Plus10Button = MenuParts::Button(panel, "Plus10Button", "+10", {330, y}, {150, 100});
  // Labelled 1 because a reset returns the count to DisposedCountMin while at least one is owned.
  view.ResetButton = MenuParts::Button(panel, "ResetButton", "1", {-165, y - 130}, {150, 100});
  view.MaxButton = MenuParts::Button(panel, "MaxButton", "MAX", {165, y - 130}, {150, 100});
  view.DisposeButton = MenuParts::Button(panel, "DisposeButton", "st_btn_dispose", {180, -400}, {320, 110}, true);
  // The presenter binds no click here. It learns of a close only through the view's
  // OnFinishCloseAnimation.
  view._cancelButton = MenuParts::Button(panel, "CancelButton", "es_cancel", {-180, -400}, {320, 110}, true);
  view._cancelButton->_seType = ButtonSeType::Cancel;
}

}  // namespace Vantor
