/*
 * Declares the dialogue for one exchange as a view with widget references and a presenter that
 * ties it to ExchangeItemModel. The view knows the exchange only by the id passed into its
 * methods, and reports outward through two callbacks. The type of the detail callback comes from
 * the shop view's header, so both screens open a reward's detail through the same signature.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "exchange/ExchangeItemModel.h"
#include "exchange/ExchangeShopView.h"
#include "framework/Presenter.h"
#include "framework/View.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

struct ExchangeShopItemListSettingData;

// One required item of the dialogue: its icon, the player's holding and what is left after.
struct ExchangeRequiredItemSlot {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> possessedCountText;
  engine::Ref<engine::Label> afterCountText;
};

class ExchangeItemView : public View {
 public:
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> ExchangeButton;
  engine::Ref<BlockMultiTouchButton> Minus10Button;
  engine::Ref<BlockMultiTouchButton> Minus1Button;
  engine::Ref<BlockMultiTouchButton> Plus1Button;
  engine::Ref<BlockMultiTouchButton> Plus10Button;
  engine::Ref<BlockMultiTouchButton> ResetCountButton;
  engine::Ref<BlockMultiTouchButton> MaximizeCountButton;
  engine::Ref<BlockMultiTouchButton> _cancelButton;
  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<engine::Label> _descriptionText;
  engine::Ref<engine::Label> _countText;
  ExchangeRequiredItemSlot _requiredItem0;
  ExchangeRequiredItemSlot _requiredItem1;  // its root shown only for a second item

  // Empty until someone assigns it. Calling an empty std::function throws, so test it first.
  std::function<void()> OnFinishCloseAnimation;
  ShowExchangeItemDetail ShowItemDetail;

  void Init() override;
  void InitView(int32_t exchangeItemId);
  // The id travels with each count because the class has no field that remembers which exchange it
  // shows.
  void OnChangeExchangeCount(int32_t exchangeItemId, int32_t willExchangeCount);
  void SetRewardInfo(const ExchangeShopItemListSettingData& setting);
  void PlayCloseAnimation();

 private:
  bool _closing = false;
};

// Overrides the same three hooks as the shop's presenter, where the two Subscribe methods install
// callbacks and Init pushes the first content.
class ExchangeItemPresenter : public Presenter<ExchangeItemModel, ExchangeItemView> {
 public:
  void Init() override;
  void SubscribeModel() override;
  void SubscribeView() override;
};

}  // namespace Vantor
