/*
 * Declares the three layers of the rate list, card row, rarity block and whole view, and the
 * presenter that feeds them from the model. The public references are set by the code that builds
 * the scene, and the Init methods then write data into the objects behind them. Blocks and rows
 * are copies of templates, so the references to templates never point at a row or block that shows
 * data.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "gacha/GachaRateDetailModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class CardRarityIconUi;

// One card's row: name, type, rate and the pickup mark on an odd or even background.
class GachaRateDetailCardCell : public engine::Component {
 public:
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _typeText;
  engine::Ref<engine::Label> _rateText;
  engine::Ref<engine::GameObject> _pickupMark;
  // A list, because a row may have several background images; all of them get the same odd or even
  // sprite.
  std::vector<engine::Ref<engine::Image>> _baseImageList;
  engine::SpritePtr _oddRowSprite;
  engine::SpritePtr _evenRowSprite;

  void Init(const GachaRateDetailCardCellData& data);
};

// One rarity: its icon and title over its cards.
class GachaRateDetailCardRarityGroupUi : public engine::Component {
 public:
  engine::Ref<CardRarityIconUi> _rarityIconUi;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::GameObject> _cellRoot;
  engine::Ref<GachaRateDetailCardCell> _cellTemplate;

  void Init(const GachaRateDetailRarityData& data);
  // The rows in display order, as references that should be checked before use.
  const std::vector<engine::Ref<GachaRateDetailCardCell>>& Cells() const { return _cells; }

 private:
  std::vector<engine::Ref<GachaRateDetailCardCell>> _cells;
};

class GachaRateDetailView : public View {
 public:
  engine::Ref<engine::Label> _gachaNameText;
  engine::Ref<engine::Label> _singleRateText;
  // A pattern for copying only: the view's Init hides it, and Fill activates each copy.
  engine::Ref<GachaRateDetailCardRarityGroupUi> _singleBlockTemplate;
  engine::Ref<engine::GameObject> _singleBlockRoot;
  engine::Ref<engine::GameObject> _lastRateObject;
  engine::Ref<engine::Label> _lastRateText;
  engine::Ref<engine::GameObject> _lastCardRateObject;
  engine::Ref<GachaRateDetailCardRarityGroupUi> _lastBlockTemplate;
  engine::Ref<engine::GameObject> _lastBlockRoot;
  engine::Ref<engine::CanvasGroup> _popupRoot;
  engine::Ref<BlockMultiTouchButton> _backButton;
  // The scrolled content whose shown children are stacked from its top; the scene's layout.
  engine::Ref<engine::RectTransform> _content;
  // Empty until the presenter sets it, and tested before it is called.
  std::function<void()> OnClose;

  void Init() override;
  void InitRateDetail(int32_t gachaId, const GachaRateDetailModel::RateMap& single,
                      const GachaRateDetailModel::RateMap& last);
  // The pointers do not own the blocks and are valid only while those objects exist, so fetch them
  // again instead of storing them.
  std::vector<GachaRateDetailCardRarityGroupUi*> Blocks(bool last) const;

 private:
  // The label, template and root may each be null, and the part that depends on a null one is
  // skipped.
  void Fill(const GachaRateDetailModel::RateMap& map, engine::Label* rateText, GachaRateDetailCardRarityGroupUi* tmpl,
            engine::GameObject* root);
  // Must come last, after every section in the content has its final height.
  void Relayout();
  // Set by the first tap on the back button and not reset, so one view closes at most once.
  bool _closing = false;
};

class GachaRateDetailPresenter : public Presenter<GachaRateDetailModel, GachaRateDetailView> {
 public:
  void Init() override;
  // Both subscriptions are empty because Init already passes all data and sets the close callback.
  void SubscribeModel() override {}
  void SubscribeView() override {}
};

}  // namespace Vantor
