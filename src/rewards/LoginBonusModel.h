#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/LoginBonusSettingData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "framework/GlobalCanvas.h"
#include "framework/Model.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "records/ItemType.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// One day of a login bonus's calendar.
struct LoginBonusItemData {
  LoginBonusItemData(Vantor::ItemType itemType, int32_t itemId, int32_t count, int32_t day, bool hasReceived,
                     bool isReceivedToday)
      : ItemType(itemType),
        ItemId(itemId),
        Count(count),
        Day(day),
        HasReceived(hasReceived),
        IsReceivedToday(isReceivedToday) {}

  Vantor::ItemType ItemType;
  int32_t ItemId;
  int32_t Count;
  int32_t Day;
  bool HasReceived;
  bool IsReceivedToday;
};

// The calendar of the bonus that the granted pool row belongs to. Throws std::runtime_error when
// the pool row or its login bonus is not in the master data.
class LoginBonusData {
 public:
  explicit LoginBonusData(int32_t receivedPoolId);

  int32_t LoginBonusId = 0;
  Vantor::LoginBonusType LoginBonusType = Vantor::LoginBonusType::Daily;
  LoginBonusPoolSettingData ReceivedPoolSettingData;
  const std::vector<LoginBonusItemData>& ItemDataList() const { return _itemDataList; }

 private:
  std::vector<LoginBonusItemData> _itemDataList;
};

// One granted login bonus over the home screen. It only shows what the server granted.
class LoginBonusModel : public Model {
 public:
  // Stops the voices and plays the bonus's own.
  void Init() override;

  // The login bonus pool row the Home answer granted. A row the master data lacks leaves no
  // calendar (reported); the screen then closes at once.
  void InitInfo(int32_t receivedPoolId);
  std::optional<int32_t> BonusPoolId() const { return _bonusPoolId; }
  const std::optional<Vantor::LoginBonusData>& LoginBonusData() const { return _loginBonusData; }

 private:
  std::optional<int32_t> _bonusPoolId;
  std::optional<Vantor::LoginBonusData> _loginBonusData;
};

// One day's icon: the day, the reward, the received mark and the grey cover of past days.
class LoginBonusItemIcon : public engine::Component {
 public:
  engine::Ref<engine::Label> _dayText;
  engine::Ref<ItemIconUi> _itemIconUi;
  engine::Ref<engine::GameObject> _receivedMark;
  engine::Ref<engine::GameObject> _dayGrayCover;

  void Init(const LoginBonusItemData& data);
};

class LoginBonusView : public View {
 public:
  static constexpr int ItemColumnCountMax = 5;
  static constexpr float StampWaitDuration = 0.5f;
  static constexpr float StampFadeDuration = 0.35f;
  static constexpr float StampSettleDuration = 0.1f;
  static constexpr float StampKeepDuration = 1.0f;

  engine::Ref<BlockMultiTouchButton> _closeButton;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Image> _cardImage;
  engine::Ref<engine::GameObject> _periodRoot;
  engine::Ref<engine::Label> _periodText;
  engine::Ref<engine::Label> _commonNoticeText;
  engine::Ref<engine::Label> _dailyNoticeText;
  engine::Ref<engine::GameObject> _itemsRoot;
  engine::Ref<engine::GameObject> _rowTemplate;
  engine::Ref<LoginBonusItemIcon> _itemIconTemplate;
  engine::Vector2 _specialNoticePosition;
  engine::Ref<engine::Image> _stampImage;
  // Horizontal room of one day and vertical room of one row.
  float _columnPitch = 180;
  float _rowPitch = 230;

  std::function<void()> OnClose;

  // Holds the input until the stamp has landed.
  void Init() override;
  void InitView(const LoginBonusData& data);
  // Lets go of the input without a stamp (nothing to show).
  void ReleaseInput() { _inputBlocker.reset(); }
  bool IsHoldingInput() const { return _inputBlocker.has_value(); }
  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return _rows; }
  const std::vector<engine::Ref<LoginBonusItemIcon>>& Icons() const { return _icons; }

 private:
  void InitPeriod(const LoginBonusSettingData& bonus);
  void PlayStampAnimation(const LoginBonusItemIcon& today);
  void OnStampLanded();

  // Owned by the view so that a popup gone before its stamp landed (a return to the title)
  // takes its hold with it.
  std::optional<BlockerScope> _inputBlocker;
  std::vector<engine::Ref<engine::GameObject>> _rows;
  std::vector<engine::Ref<LoginBonusItemIcon>> _icons;
  engine::SequencePtr _stampSequence;
};

class LoginBonusPresenter : public Presenter<LoginBonusModel, LoginBonusView> {
 public:
  void Init() override;
  void SubscribeModel() override {}
  void SubscribeView() override;

 private:
  engine::Task<> CloseWhenLoaderIsFree();
  engine::Task<> _closing;
};

void BuildLoginBonusScene(engine::Scene& scene);

}  // namespace Vantor
