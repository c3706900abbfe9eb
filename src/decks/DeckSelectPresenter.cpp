/*
 * Connects the deck screen's model and view in both directions. SubscribeModel fills the model's
 * callbacks so that its changes reach the view and its panels, and SubscribeView turns clicks,
 * long presses and name edits into model calls. Init makes the model send its first state, so the
 * model's callbacks have to be set before it runs.
 */
#include "decks/DeckSelectPresenter.h"

#include "framework/BlockMultiTouchButton.h"
#include "items/ItemIconUi.h"

namespace Vantor {

void DeckSelectPresenter::Init() {
  // The view is set up for the stage first, because OnAfterSceneInit at once sends it the deck,
  // the ticket count and the stamina.
  GetView()->InitWithStageId(GetModel()->StageId);
  GetModel()->OnAfterSceneInit();
}

void DeckSelectPresenter::SubscribeModel() {
  DeckSelectModel& model = *GetModel();
  // Each callback holds a Ref and tests it when it runs, since the model may report after the view
  // is gone. Panels are looked up at that moment too, so a report for an absent panel is dropped.
  engine::Ref<DeckSelectView> view = View_;
  model.OnReloadDeck = [view](const EditingDeckInfo& info) {
    if (view) view->OnReloadDeck(info);
  };
  model.OnChangeAppliedSkipTicketCount = [view](int32_t count, DeckSelectSkipTicketAvailableStatus status, bool upper,
                                                bool lower) {
    if (view && view->BattleInfoUi) view->BattleInfoUi->OnChangeAppliedTicketCount(count, status, upper, lower);
  };
  model.OnReturnToScene = [view](const EditingDeckInfo& info) {
    if (view) view->OnReturnToScene(info);
  };
  model.OnConfirmStageCondition = [view](int32_t stageId, const EditingDeckInfo& info, std::function<void()> onOk) {
    if (view) view->ConfirmStageCondition(stageId, info, std::move(onOk));
  };
  model.BindThirdMemberButtonInTutorial = [view] {
    if (view && view->MemberUi) view->MemberUi->BindThirdMemberButtonInTutorial();
  };
  model.BindDeckItemButtonInTutorial = [view] {
    if (view && view->ItemUi) view->ItemUi->BindDeckItemButtonInTutorial();
  };
  model.OnUpdateStaminaInfo = [view](int32_t current, int32_t required) {
    if (view && view->BattleInfoUi) view->BattleInfoUi->UpdateStaminaInfo(current, required);
  };
}

void DeckSelectPresenter::SubscribeView() {
  engine::Ref<DeckSelectModel> model = Model_;
  DeckSelectView& view = *GetView();
  OnClick(view.BackButton, model, &DeckSelectModel::CloseScene);
  OnClick(view.PrevDeckButton, model, &DeckSelectModel::ChangeToPrevDeck);
  OnClick(view.NextDeckButton, model, &DeckSelectModel::ChangeToNextDeck);
  OnClick(view.ConfirmStageConditionButton, model, &DeckSelectModel::OnClickConfirmStageConditionButton);
  OnClick(view.SetRecommendedMemberButton, model, &DeckSelectModel::OpenConfirmRecommendedDeck);
  view.OnEditDeckNameCallback = [model](const std::string& name) {
    if (model) model->EditDeckName(name);
  };
  // Unlike the model's callbacks, the panels are tested once here; one that is absent now gets no
  // handlers.
  if (DeckSelectBattleInfoUi* battle = view.BattleInfoUi.Get()) {
    OnClick(battle->BattleStartOrSkipButton, model, &DeckSelectModel::OnClickBattleStartOrSkipButton);
    battle->ChangeAppliedSkipTicketCount = [model](bool isIncreased) {
      if (model) model->ChangeAppliedSkipTicketCount(isIncreased);
    };
  }
  if (DeckSelectMemberUi* members = view.MemberUi.Get()) {
    for (std::size_t i = 0; i < members->MemberList().size(); ++i) {
      DeckSelectMember* member = members->MemberList()[i].Get();
      BlockMultiTouchButton* button = member ? member->SelectButton.Get() : nullptr;
      // A slot without a button is passed over but still counts, so the others keep their
      // positions: if slot 1 has none, slot 2 still reports 2.
      if (!button) continue;
      // Copied into the handlers, which run long after the loop variable is gone.
      const int index = static_cast<int>(i);
      button->SetOnPointerClickCallback([model, index](engine::PointerEventData&) {
        if (model) model->TransitionToMemberSelect(index);
      });
      button->OnLongPressCallback = [model, index] {
        if (model) model->ShowMemberDetail(index);
      };
    }
  }
  if (DeckSelectItemListUi* items = view.ItemUi.Get()) {
    for (std::size_t i = 0; i < items->ItemSlotList().size(); ++i) {
      DeckSelectItemIconUi* slot = items->ItemSlotList()[i].Get();
      // The button sits two levels down, inside the slot's icon, so each level is tested before
      // the next is read.
      ItemIconUi* icon = slot ? slot->ItemIconUi.Get() : nullptr;
      BlockMultiTouchButton* button = icon ? icon->Button.Get() : nullptr;
      if (!button) continue;
      const int index = static_cast<int>(i);
      button->SetOnPointerClickCallback([model, index](engine::PointerEventData&) {
        if (model) model->TransitionToItemSelect(index);
      });
      button->OnLongPressCallback = [model, index] {
        if (model) model->ShowItemDetailInDeck(index);
      };
    }
  }
}

}  // namespace Vantor
