/*
 * Shows character cards as a scrolling grid and hands taps, long presses, filter, sort and order
 * changes to the model. The view keeps no card list of its own: it asks GetDisplayedCardParamList,
 * which the presenter binds to the model's list, when cells are counted or filled. A changed
 * listing condition travels back from the model through the presenter to OnChangeListingCondition,
 * which redraws controls and cells. The stored callbacks test the references they hold before
 * using them.
 */
#include "characters/CharaEnhanceSelectView.h"

#include "assets/AssetBundleSpriteLoader.h"
#include "cards/CardIconUi.h"
#include "characters/CardListingControls.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingScroller.h"
#include "framework/BlockMultiTouchButton.h"
#include "framework/TutorialStep.h"
#include "player/UserData.h"

namespace Vantor {

void CharaEnhanceSelectCell::UpdateView(const CardParameterData& card, CardSortType sortType, engine::SpritePtr sprite) {
  if (LargeCardIconUi* icon = _cardIconUi.Get()) icon->SetCard(card, sortType, std::move(sprite));
}

void CharaEnhanceSelectView::Init() {
  if (MultiCellScrollList* list = MemberScrollList.Get()) list->MultiCellDelegate = *this;
  // The returned sprites are dropped, as the call itself fills _cardSpriteDic and UpdateSubCell
  // then finds them ready. A card gained after this loads when its cell is first filled.
  for (int32_t cardId : UserData::Instance().CharacterCardData.PossessedCardIdList()) CardSprite(cardId);
  engine::Ref<CharaEnhanceSelectView> self(this);
  if (CardListingControls* controls = _listingControls.Get()) {
    // The view's own handler is looked up when the event fires, not here, so the presenter may
    // assign it after this has run.
    controls->OnChangeFilterType = [self](BattleUnitType type) {
      if (self && self->OnChangeFilterType) self->OnChangeFilterType(type);
    };
    controls->OnDecideSortType = [self](CardSortType type) {
      if (self && self->OnDecideSortType) self->OnDecideSortType(type);
    };
    controls->OnSwitchOrder = [self] {
      if (self && self->OnSwitchOrder) self->OnSwitchOrder();
    };
    controls->Init();
  }
  if (BlockMultiTouchButton* deck = TransitionToDeckSelectButton.Get()) {
    deck->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self && self->OnClickDeckButton) self->OnClickDeckButton();
    });
  }
}

engine::SpritePtr CharaEnhanceSelectView::CardSprite(int32_t cardId) {
  auto it = _cardSpriteDic.find(cardId);
  if (it != _cardSpriteDic.end()) return it->second;
  engine::SpritePtr sprite = AssetBundleSpriteLoader::LoadCardListSprite(cardId);
  // Whatever the loader returned is kept, so an id is loaded once per view; nothing here removes
  // entries.
  _cardSpriteDic.emplace(cardId, sprite);
  return sprite;
}

void CharaEnhanceSelectView::OnChangeListingCondition(const CardListingConditionData& condition) {
  // Stored before the reload because UpdateSubCell passes it on to the cells it fills.
  _sortType = condition.SortType;
  if (CardListingControls* controls = _listingControls.Get()) controls->ShowCondition(condition);
  if (MultiCellScrollList* list = MemberScrollList.Get()) list->ReloadData(false);
}

float CharaEnhanceSelectView::ScrollPosition() const {
  MultiCellScrollList* list = MemberScrollList.Get();
  return list ? list->Scroller().ScrollPosition() : 0;
}

void CharaEnhanceSelectView::SetScrollPosition(float position) {
  if (MultiCellScrollList* list = MemberScrollList.Get()) list->Scroller().SetScrollPosition(position);
}

int CharaEnhanceSelectView::NumberOfTotalSubCells() {
  // An unbound callback counts as an empty list.
  return GetDisplayedCardParamList ? static_cast<int>(GetDisplayedCardParamList().size()) : 0;
}

void CharaEnhanceSelectView::UpdateSubCell(MultiCellScrollListSubCell& subCell) {
  auto& cell = dynamic_cast<CharaEnhanceSelectCell&>(subCell);
  const std::vector<CardParameterData>& cards = GetDisplayedCardParamList();
  // SubCellIndex is a position in the displayed list, not a card id; at() throws if it lies past
  // the end.
  const CardParameterData& card = cards.at(static_cast<std::size_t>(cell.SubCellIndex));
  engine::Ref<CharaEnhanceSelectView> self(this);
  // The index arrives with the press, so the handler captures no card and stays right when the
  // cell is filled again for another one.
  cell.OnClick = [self](int index) {
    if (self && self->OnSelectCharacter) self->OnSelectCharacter(index);
  };
  cell.OnLongPress = [self](int index) {
    if (self && self->OnLongPressCharacter) self->OnLongPressCharacter(index);
  };
  cell.UpdateView(card, _sortType, CardSprite(card.CardId()));
}

void CharaEnhanceSelectView::SetSubCellVisibility(MultiCellScrollListSubCell& subCell, bool isVisible) {
  subCell.gameObject().SetActive(isVisible);
}

void CharaEnhanceSelectPresenter::Init() {
  CharaEnhanceSelectModel& model = *GetModel();
  CharaEnhanceSelectView& view = *GetView();
  // This reloads the list, so it comes before the scroll position is restored.
  // GetDisplayedCardParamList has to be bound by then, since an unbound one gives 0 cells.
  view.OnChangeListingCondition(UserData::Instance().EnhanceCardListCondition);
  view.SetScrollPosition(model.InitialScrollPosition);
  model.BeginTutorialIfNeeded();
}

void CharaEnhanceSelectPresenter::SubscribeModel() {
  engine::Ref<CharaEnhanceSelectView> view = View_;
  GetModel()->OnChangeListingCondition = [view] {
    if (view) view->OnChangeListingCondition(UserData::Instance().EnhanceCardListCondition);
  };
  GetModel()->BindEditDeckButtonInTutorial = [view](const TutorialRoadRow& row) {
    if (view && view->TransitionToDeckSelectButton) TutorialStep::Bind(*view->TransitionToDeckSelectButton, row);
  };
}

void CharaEnhanceSelectPresenter::SubscribeView() {
  engine::Ref<CharaEnhanceSelectModel> model = Model_;
  CharaEnhanceSelectView& view = *GetView();
  // The explicit return type keeps this a reference; a deduced one would return a copy and leave
  // the caller with a dangling reference. The static empty vector gives a target that outlives the
  // call when the model is gone.
  view.GetDisplayedCardParamList = [model]() -> const std::vector<CardParameterData>& {
    static const std::vector<CardParameterData> none;
    return model ? model->DisplayedCardList() : none;
  };
  engine::Ref<CharaEnhanceSelectView> self = View_;
  view.OnSelectCharacter = [model, self](int index) {
    if (model && self) model->SelectCharacter(index, self->ScrollPosition());
  };
  view.OnLongPressCharacter = [model](int index) {
    if (model) model->ShowCharacterDetail(index);
  };
  view.OnChangeFilterType = [model](BattleUnitType type) {
    if (model) model->ChangeFilteredUnitType(type);
  };
  view.OnDecideSortType = [model](CardSortType type) {
    if (model) model->SortCard(type);
  };
  view.OnSwitchOrder = [model] {
    if (model) model->SwitchOrder();
  };
  view.OnClickDeckButton = [model] {
    if (model) model->SendDeckListApi();
  };
}

}  // namespace Vantor
