/*
 * Joins the battle model and the view through callback slots, in both directions, and then gives
 * the widgets their starting data. SubscribeModel fills the model's slots with operations on the
 * view or a widget, mostly through To. SubscribeView fills the slots and buttons of the view with
 * operations on the model, mostly through its local Do. The callables hold engine::Ref copies and
 * test them at each call, so a late notification or press ends quietly when its receiver is gone.
 * Init finishes with calls into the model, whose notifications reach the view only through slots
 * that SubscribeModel has already filled.
 */
#include "battle/scene/BattlePresenter.h"

#include <utility>

#include "battle/scene/BattleCardButtonUi.h"
#include "battle/scene/BattleEnemyStatusUi.h"
#include "battle/scene/BattleFieldUi.h"
#include "battle/scene/BattleHudItemUi.h"
#include "battle/scene/BattleHudOptionUi.h"
#include "battle/scene/BattleHudUi.h"
#include "battle/scene/BattleRetryUi.h"
#include "battle/scene/BattleRewardListUi.h"
#include "battle/scene/BattleWinUi.h"
#include "framework/BlockMultiTouchButton.h"

namespace Vantor {

namespace {

// A receiver that does nothing once its object is gone.
template <class T, class F>
auto To(const engine::Ref<T>& target, F operation) {
  // The Ref is copied when the callback is made, so a widget has to be in its view field before
  // SubscribeModel runs; filling the field later does not reach this copy. Target and operation
  // are held by value because the callable outlives the locals of SubscribeModel.
  return [target, operation](auto&&... args) {
    if (T* receiver = target.Get()) operation(*receiver, std::forward<decltype(args)>(args)...);
  };
}

// Unlike To, this looks at the button just once, while binding: an empty Ref leaves nothing bound.
// The pointer event is dropped, so the action must be callable without arguments.
template <class F>
void OnClick(const engine::Ref<BlockMultiTouchButton>& button, F action) {
  if (BlockMultiTouchButton* b = button.Get()) {
    b->SetOnPointerClickCallback([action = std::move(action)](engine::PointerEventData&) { action(); });
  }
}

}  // namespace

// Model and view are dereferenced at once, so both must exist by now. The lambdas capture the Refs
// made here, not the plain references.
void BattlePresenter::SubscribeModel() {
  BattleModel& battle = *GetModel();
  BattleView& view = *GetView();
  const engine::Ref<BattleView> v(view);
  const engine::Ref<BattleFieldUi> field = view.FieldUi;
  const engine::Ref<BattleModel> model = battle.SelfRef();

  // Needs two live objects, the view to act and the model for its StageId, while To guards one
  // receiver; hence the handwritten check. StageId is read when the child scene unloads, not when
  // the callback is set.
  battle.OnBeforeUnloadChildSceneCallback = [v, model] {
    if (v && model) v->OnUnloadChildScene(model->StageId);
  };
  battle.BindNextButtonAfterRewardGuide = To(view.WinUi, [](BattleWinUi& win) { win.BindNextButton(); });
  battle.ShowTutorialCover = To(v, [](BattleView& t) { t.ShowTutorialCover(); });
  battle.OnGainFuel = To(v, [](BattleView& t) { t.PlayGainFuelEffect(); });

  BattleUnitModel& units = battle.UnitModel();
  // Enemy and player spawns go to the view, while most other unit events go straight to the field
  // widget. The generic parameter passes the unit on in whatever form the model reports it.
  units.OnSpawnEnemyUnit = To(v, [](BattleView& t, const auto& enemy) { t.OnSpawnEnemyUnit(enemy); });
  units.OnUpdateUnitData = To(field, [](BattleFieldUi& f, BattleUnitBaseData& unit) { f.OnUpdateUnitData(unit); });
  units.OnRemoveUnit = To(v, [](BattleView& t, BattleUnitBaseData& unit) { t.OnRemoveUnit(unit); });
  units.OnTransformSpecialUnit =
      To(field, [](BattleFieldUi& f, BattleUnitPlayerSpecialData& unit) { f.OnTransformSpecialUnit(unit); });
  units.OnBeginFreezeUnit = To(field, [](BattleFieldUi& f, BattleUnitBaseData& unit) { f.OnBeginFreezeUnit(unit); });
  units.OnFinishFreezeUnit = To(field, [](BattleFieldUi& f, BattleUnitBaseData& unit) { f.OnFinishFreezeUnit(unit); });
  units.OnSupportByUnit = To(field, [](BattleFieldUi& f, BattleUnitBaseData& unit) { f.OnSupportByUnit(unit); });
  units.OnRecoverHp =
      To(field, [](BattleFieldUi& f, BattleUnitBaseData& unit, int32_t amount) { f.OnRecoverHp(unit, amount); });
  units.OnReceiveFixedDamage =
      To(field, [](BattleFieldUi& f, BattleUnitBaseData& unit) { f.OnReceiveFixedDamage(unit); });
  units.OnReceiveAttackCallback = To(
      field, [](BattleFieldUi& f, BattleUnitBaseData& unit, bool isCritical) { f.OnReceiveAttack(unit, isCritical); });
  units.OnReceiveDamageCallback = To(field, [](BattleFieldUi& f, BattleUnitBaseData& unit, int32_t damage,
                                               bool isCritical) { f.OnReceiveDamage(unit, damage, isCritical); });
  units.OnSpawnPlayerUnit = To(v, [](BattleView& t, const auto& unit) { t.OnSpawnPlayerUnit(unit); });
  // The unit arrives as a pointer and is dereferenced here without a test, so the model has to
  // report a non-null one.
  units.OnSpawnPlayerSpecialUnit = To(field, [](BattleFieldUi& f, const auto& unit) { f.OnSpawnSpecialUnit(*unit); });
  units.OnChangePlayerUnitHp = To(view.CardUi, [](BattleCharacterCardUi& cards, int32_t index, int32_t hp,
                                                  int32_t hpMax) { cards.OnChangeHp(index, hp, hpMax); });
  units.OnForceKnockbackWhenWaveProceeded = To(v, [](BattleView& t) { t.PlayStrongEnemyCutIn(); });

  // The notification carries no arguments. Units and conditions are therefore fetched from the
  // model at the moment of the change, and the view gets both lists in full instead of a
  // difference.
  battle.UnitConditionModel().OnChangedCondition = [v, model] {
    if (v && model) v->OnChangeUnitCondition(model->UnitModel().UnitList(), model->UnitConditionModel().CurrentConditionList());
  };
  battle.WaveModel().OnChangeEnemyUnitHp =
      To(view.EnemyStatusUi, [](BattleEnemyStatusUi& panel, BattleUnitEnemyData& enemy) { panel.OnChangeData(enemy); });
  battle.FuelModel().OnUpdateFuelLevel = To(view.FuelUi, [](BattleFuelUi& fuel, int32_t level) { fuel.OnUpdateFuelLevel(level); });
  battle.FuelModel().OnUpdateFuel =
      To(v, [](BattleView& t, int32_t current, int32_t max) { t.OnUpdateFuel(current, max); });
  // The leader skill model gets the view as an object here, not as a callable like its neighbours.
  battle.LeaderSkillModel().CutIn = &view;
  battle.LeaderSkillModel().OnUpdateLeaderSkillCooldown =
      To(view.LeaderSkillUi, [](BattleLeaderSkillUi& button, float rate) { button.UpdateCooldown(rate); });
  battle.BastionModel().OnChangeBastionHp =
      To(field, [](BattleFieldUi& f, const BattleBastionData& bastion) { f.OnChangeBastionHp(bastion); });

  BattleStateModel& state = battle.StateModel();
  state.OnWin = To(v, [](BattleView& t, const BattleResultData& result) { t.OnWin(result); });
  state.OnLose = To(v, [](BattleView& t) { t.OnLose(); });
  state.OnChangeBattleSpeed = To(view.OptionUi, [](BattleOptionUi& option) { option.OnChangeBattleSpeed(); });
  // The two actions and the two lists come in by value so that they can be moved on to the option
  // widget; the conditions are only passed by reference.
  state.OnPause = To(view.OptionUi, [](BattleOptionUi& option, auto resume, auto resign, auto players, auto enemies,
                                       const BattleUnitConditionList& conditions) {
    option.OnPause(std::move(resume), std::move(resign), std::move(players), std::move(enemies), conditions);
  });
  state.OnContinue = To(v, [](BattleView& t) { t.OnContinue(); });
  battle.ItemModel().OnUpdateItem = To(view.ItemUi, [](BattleItemUi& items, const BattleItemList& list) { items.UpdateItem(list); });
  battle.CardModel().OnUpdateCard = To(view.CardUi, [](BattleCharacterCardUi& cards, BattleCardData& card) { cards.OnUpdateCard(card); });
  battle.AutoModel().OnChangeIsAutoMode = To(view.OptionUi, [](BattleOptionUi& option) { option.OnChangeIsAutoMode(); });
}

// The view's own slots are always set, whereas each widget is tested first, so a view without,
// say, an item bar still gets the other bindings.
void BattlePresenter::SubscribeView() {
  BattleView& view = *GetView();
  const engine::Ref<BattleModel> model = GetModel()->SelfRef();
  // The mirror image of To, with the model as the one receiver. Its callables return nothing, so
  // slots that need a result are written out by hand below.
  const auto Do = [model](auto operation) {
    return [model, operation](auto&&... args) {
      if (BattleModel* m = model.Get()) operation(*m, std::forward<decltype(args)>(args)...);
    };
  };

  // Answers false when the model is gone. The captured Ref lives in the lambda object and not in
  // the coroutine's frame, so the slot must keep this lambda alive as long as the coroutine still
  // reads model.
  view.OnClickContinueButton = [model]() -> engine::Task<bool> {
    if (!model) co_return false;
    co_return co_await model->StateModel().OnClickContinueButton();
  };
  // Declining to continue takes the model's resign path; there is no separate operation for it.
  view.OnClickCancelContinueButton = Do([](BattleModel& m) { m.StateModel().OnResign(); });
  view.OnFinishStartAnimationInTutorial = Do([](BattleModel& m) { m.OnFinishStartAnimationInTutorial(); });
  if (BattleCharacterCardUi* cards = view.CardUi.Get()) {
    cards->OnClickCardButtonCallback = Do([](BattleModel& m, int32_t index) { m.CardModel().OnClickCardButton(index); });
  }
  // Both callbacks are set in one call and identify the unit by id, not by reference. The model
  // looks after the unit itself, first for the action and then for the end of its animation.
  if (BattleFieldUi* field = view.FieldUi.Get()) {
    field->SetActionCallbacks(Do([](BattleModel& m, int32_t unitId) { m.UnitModel().ActionByUnit(unitId); }),
                              Do([](BattleModel& m, int32_t unitId) { m.UnitModel().OnFinishActionAnim(unitId); }));
  }
  if (BattleItemUi* items = view.ItemUi.Get()) {
    items->OnClickItemButton = Do([](BattleModel& m, int32_t slot) { m.ItemModel().OnClickItemButton(slot); });
  }
  if (BattleLeaderSkillUi* leaderSkill = view.LeaderSkillUi.Get()) {
    OnClick(leaderSkill->Button, Do([](BattleModel& m) { m.LeaderSkillModel().OnClickLeaderSkillButton(); }));
  }
  if (BattleFuelUi* fuel = view.FuelUi.Get()) {
    OnClick(fuel->FuelLevelUpButton, Do([](BattleModel& m) { m.FuelModel().OnClickFuelLevelUpButton(); }));
  }
  if (BattleEnemyStatusUi* enemyStatus = view.EnemyStatusUi.Get()) {
    // The slot returns a reference, so the fallback needs static storage: a local table would be
    // destroyed before the caller could read it. The explicit return type matters too, as a
    // deduced one would copy the whole table at each call.
    enemyStatus->GetAllUnit = [model]() -> const BattleUnitTable& {
      static const BattleUnitTable none;
      return model ? model->UnitModel().UnitDic() : none;
    };
  }
  if (BattleOptionUi* option = view.OptionUi.Get()) {
    OnClick(option->PauseButton, Do([](BattleModel& m) { m.StateModel().OnClickPauseButton(); }));
    OnClick(option->ChangeSpeedButton, Do([](BattleModel& m) { m.StateModel().ChangeSpeed(); }));
    OnClick(option->AutoButton, Do([](BattleModel& m) { m.AutoModel().ToggleAutoMode(); }));
  }
  if (BattleWinUi* win = view.WinUi.Get()) win->GuideOnWinInTutorial = Do([](BattleModel& m) { m.GuideOnWinInTutorial(); });
  if (BattleWinRewardUi* rewards = view.RewardUi.Get()) {
    OnClick(rewards->OkButton, Do([](BattleModel& m) { m.TransitionToStageSelect(); }));
    // Retry restarts nothing by itself. It opens the confirmation for the current stage, and the
    // OK button of that panel, bound below, calls RetryBattle. Do does not fit because the panel
    // must be alive as well as the model.
    OnClick(rewards->RetryButton, [model, retry = view.RetryConfirmUi] {
      if (model && retry) retry->Show(model->StageId);
    });
    rewards->ShowItemDetail = Do([](BattleModel& m, ItemType itemType, int32_t itemId) { m.ShowItemDetail(itemType, itemId); });
  }
  if (BattleRetryConfirmUi* retry = view.RetryConfirmUi.Get()) {
    OnClick(retry->OkButton, Do([](BattleModel& m) { m.StateModel().RetryBattle(); }));
  }
}

// Widgets take their data first and the model calls follow, so that whatever the model reports
// meets widgets that are already set up.
void BattlePresenter::Init() {
  BattleModel& battle = *GetModel();
  BattleView& view = *GetView();
  if (BattleCharacterCardUi* cards = view.CardUi.Get()) cards->Init(battle.CardModel().DeckCardDataList());
  if (BattleFuelUi* fuel = view.FuelUi.Get()) fuel->Init(battle.FuelModel().CurrentLevel);
  if (BattleFieldUi* field = view.FieldUi.Get()) field->Init(battle.BastionModel().EnemyBastionX(), battle.StageId);
  if (BattleItemUi* items = view.ItemUi.Get()) items->InitItem(battle.ItemModel().ItemList());
  // Calls the same handler as the auto mode notification, so the option widget goes through its
  // update once without waiting for a toggle.
  if (BattleOptionUi* option = view.OptionUi.Get()) option->OnChangeIsAutoMode();
  // Has to stay behind the card widget's Init, which receives the deck that card updates refer to.
  battle.CardModel().NotifyInitialCardData();
  battle.StateModel().ApplyBattleSpeed();
  // Kept last, after the field, cards and fuel have been initialised and the battle speed applied.
  battle.WaveModel().Init();
}

}  // namespace Vantor
