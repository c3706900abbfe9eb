/*
 * Fills the year and month dropdowns, reads the selection back as numbers and closes the popup in
 * one of two ways. A send goes through the presenter to the model; its answer comes back to
 * PlayCloseAnimationOnTransition, and when the hide animation ends the model replaces the scene.
 * Cancel takes the shorter way through PlayCloseAnimationOnUnload. The callbacks hold Refs and
 * test them, as view or model may be gone by the time they run.
 */
#include "shop/AgeInputView.h"

#include <charconv>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "framework/AnimationUtil.h"
#include "framework/BlockMultiTouchButton.h"
#include "network/ServerTime.h"
#include "text/DateUtil.h"

namespace Vantor {
namespace {

int32_t SelectedNumber(const engine::Ref<engine::Dropdown>& dropdown) {
  const engine::Dropdown* d = dropdown.Get();
  // A negative value means that nothing is selected. Text that doesn't start with a number also
  // gives 0, because from_chars then leaves number as it was.
  if (!d || d->value() < 0) return 0;
  const std::string& text = d->options.at(static_cast<std::size_t>(d->value())).text;
  int32_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// Fills the dropdown with the numbers first..last and selects the one equal to selected.
void Fill(engine::Dropdown& dropdown, int first, int last, int selected) {
  std::vector<std::string> texts;
  // If selected lies outside first..last, the index stays 0 and the first number is chosen.
  int selectedIndex = 0;
  for (int n = first; n <= last; ++n) {
    if (n == selected) selectedIndex = static_cast<int>(texts.size());
    texts.push_back(std::to_string(n));
  }
  dropdown.ClearOptions();
  dropdown.AddOptions(texts);
  // The options have to be in place before the index is set, and the caption is refreshed after
  // both.
  dropdown.SetValueWithoutNotify(selectedIndex);
  dropdown.RefreshShownValue();
}

void Colour(const engine::Ref<engine::Dropdown>& dropdown, engine::Label& itemText) {
  const engine::Dropdown* d = dropdown.Get();
  // The item is matched by its text, not its index, which works because Fill puts no number in
  // twice.
  const bool selected = d && d->value() >= 0 && itemText.text == d->options.at(static_cast<std::size_t>(d->value())).text;
  itemText.color = selected ? AgeInputView::SelectedItemColor : engine::Color(0, 0, 0, 1);
}

}  // namespace

int32_t AgeInputView::SelectedBirthYear() const { return SelectedNumber(_yearDropdown); }
int32_t AgeInputView::SelectedBirthMonth() const { return SelectedNumber(_monthDropdown); }

void AgeInputView::Init() {
  InitYearDropdown();
  InitMonthDropdown();
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupShowAnimation(*root);
  engine::Ref<AgeInputView> self(this);
  if (BlockMultiTouchButton* cancel = _cancelButton.Get())
    cancel->SetOnPointerClickCallback([self](engine::PointerEventData&) {
      if (self) self->PlayCloseAnimationOnUnload();
    });
}

void AgeInputView::InitYearDropdown() {
  // The year comes from the server's clock, turned into local time, so a wrong device clock
  // doesn't shift the list.
  const int year = DateUtil::DateFromUnixTimeWithLocalTime(ServerTime::Instance().ServerUnixTime()).year;
  // Taking YearCount - 1 counts the current year in: the list starts 110 years back and has 111
  // entries, and the default age of 25 lands on index 110 - 25 = 85.
  if (engine::Dropdown* dropdown = _yearDropdown.Get()) Fill(*dropdown, year - (YearCount - 1), year, year - DefaultAge);
}

void AgeInputView::InitMonthDropdown() {
  if (engine::Dropdown* dropdown = _monthDropdown.Get()) Fill(*dropdown, 1, 12, DefaultMonth);
}

void AgeInputView::OnStartYearDropdownItem(engine::Label& itemText) { Colour(_yearDropdown, itemText); }
void AgeInputView::OnStartMonthDropdownItem(engine::Label& itemText) { Colour(_monthDropdown, itemText); }

void AgeInputView::PlayCloseAnimationOnTransition(const std::vector<AgeInputModel::Purchase>& list) {
  // Both ways of closing share this flag and nothing resets it, so the first one wins: an answer
  // that arrives after cancel can't start a second animation or scene change.
  if (_closing) return;
  _closing = true;
  engine::Ref<AgeInputView> self(this);
  // The list is copied into the callback, since the reference may no longer be valid when the
  // animation ends.
  auto then = [self, list] {
    if (self && self->OnFinishCloseAnimationOnTransition) self->OnFinishCloseAnimationOnTransition(list);
  };
  // Without a popup root there is nothing to animate, so the callback runs at once and the scene
  // change still happens.
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupHideAnimation(*root, then);
  else then();
}

void AgeInputView::PlayCloseAnimationOnUnload() {
  if (_closing) return;
  _closing = true;
  engine::Ref<AgeInputView> self(this);
  auto then = [self] {
    if (self && self->OnFinishCloseAnimationOnUnload) self->OnFinishCloseAnimationOnUnload();
  };
  if (engine::CanvasGroup* root = _popupRoot.Get()) AnimationUtil::PlayPopupHideAnimation(*root, then);
  else then();
}

void AgeInputPresenter::SubscribeModel() {
  engine::Ref<AgeInputView> view(GetView());
  GetModel()->OnFinishSendAge = [view](const std::vector<AgeInputModel::Purchase>& list) {
    if (view) view->PlayCloseAnimationOnTransition(list);
  };
}

void AgeInputPresenter::SubscribeView() {
  AgeInputView& view = *GetView();
  engine::Ref<AgeInputModel> model(GetModel());
  engine::Ref<AgeInputView> viewRef(&view);
  if (BlockMultiTouchButton* send = view.SendAgeButton.Get())
    send->SetOnPointerClickCallback([model, viewRef](engine::PointerEventData&) {
      // The selection is read at the click, so it holds what the player chose last.
      if (model && viewRef) model->SendAgeApi(viewRef->SelectedBirthYear(), viewRef->SelectedBirthMonth());
    });
  view.OnFinishCloseAnimationOnUnload = [model] {
    if (model) model->OnFinishCloseAnimationOnUnload();
  };
  view.OnFinishCloseAnimationOnTransition = [model](const std::vector<AgeInputModel::Purchase>& list) {
    if (model) model->OnFinishCloseAnimationOnTransition(list);
  };
}

}  // namespace Vantor
