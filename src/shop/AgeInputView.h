/*
 * Declares the age input's view and the presenter that ties it to the model. The view knows no
 * model: it reports through its std::function members, which the presenter sets in SubscribeView,
 * while the presenter alone reads SendAgeButton and the selected numbers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "shop/AgeInputModel.h"

namespace engine {
class CanvasGroup;
class Dropdown;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

class AgeInputView : public View {
 public:
  // The number of years offered, with the current one included.
  static constexpr int YearCount = 111;
  static constexpr int DefaultAge = 25;
  static constexpr int DefaultMonth = 6;
  static constexpr engine::Color SelectedItemColor{209 / 255.0f, 2 / 255.0f, 0, 1};

  engine::Ref<BlockMultiTouchButton> SendAgeButton;
  engine::Ref<BlockMultiTouchButton> _cancelButton;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<engine::Dropdown> _yearDropdown;
  engine::Ref<engine::Dropdown> _monthDropdown;

  // Run after the hide animation, or at once when there is no popup root; an empty function is
  // skipped.
  std::function<void()> OnFinishCloseAnimationOnUnload;
  std::function<void(const std::vector<AgeInputModel::Purchase>&)> OnFinishCloseAnimationOnTransition;

  // The selected option's text as a number; 0 when it is none.
  int32_t SelectedBirthYear() const;
  int32_t SelectedBirthMonth() const;

  void Init() override;
  void InitYearDropdown();
  void InitMonthDropdown();
  void OnStartYearDropdownItem(engine::Label& itemText);
  void OnStartMonthDropdownItem(engine::Label& itemText);
  void PlayCloseAnimationOnTransition(const std::vector<AgeInputModel::Purchase>& list);
  void PlayCloseAnimationOnUnload();

 private:
  // Set by whichever close comes first and kept, so that the later calls return early.
  bool _closing = false;
};

class AgeInputPresenter : public Presenter<AgeInputModel, AgeInputView> {
 public:
  void Init() override {}
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
