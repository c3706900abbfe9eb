#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/Presenter.h"
#include "framework/View.h"
#include "scenario/ScenarioMessageController.h"
#include "scenario/ScenarioMessageData.h"
#include "scenario/ScenarioModel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// A character on stage.
struct ScenarioCharacterData {
  int32_t SpineId = 0;
  engine::Ref<engine::SkeletonGraphic> Character;
  int32_t PositionNumber = 0;  // 1-based
};

// The stage of the story player. Each row plays as one sequence: its commands in order, then
// the characters that leave fade out, those that stay take their new face and place, those that
// come fade in, and then its text is typed out. Taps wait for the sequence, then reveal the whole
// text, then go on to the next row.
class ScenarioView : public View {
 public:
  static constexpr float CharaFadeDuration = 0.5f;
  static constexpr float CharaMoveDuration = 0.15f;
  static constexpr engine::Color ShadedColor{0.5f, 0.5f, 0.5f, 1};

  // Set by the scene's builder.
  engine::Ref<BlockMultiTouchButton> SkipButton;
  engine::Ref<engine::Image> _backgroundImage;
  engine::Ref<engine::CanvasGroup> _messageWindow;
  engine::Ref<ScenarioMessageController> _messageController;
  // Hidden; every character is a copy of it.
  engine::Ref<engine::SkeletonGraphic> _charaTemplate;
  engine::Ref<engine::GameObject> _charaParent;
  engine::Ref<BlockMultiTouchButton> _proceedButton;
  engine::Ref<engine::Image> _coverImage;
  // Stage position n stands at anchor n - 1.
  std::vector<engine::Ref<engine::RectTransform>> _positionAnchors;

  std::function<void()> OnFinishMessage;

  void Init() override;
  // Plays the row; one the stage cannot place (a character list longer than its face or
  // position list, a position without an anchor) is logged and not played.
  void OnChangeMessage(const ScenarioMessageData& message);
  // Null for a command with nothing to act on (a jump where nobody stands).
  engine::TweenPtr CreateEffect(const ScenarioCommandBase& command);
  engine::SequencePtr LeaveCharacters(const ScenarioMessageSettingData& row);
  engine::SequencePtr ModifyExistingCharacters(const ScenarioMessageSettingData& row);
  engine::SequencePtr EnterCharacters(const ScenarioMessageSettingData& row);
  void BeginMessage(const ScenarioMessageSettingData& row);
  void OnClickProceedButton();
  // The place of the anchor in the characters' parent.
  engine::Vector3 GetCharacterLocalPosition(int32_t positionNumber) const;
  engine::SkeletonGraphic& CreateCharaSpine(int32_t spineId, int32_t faceId, int32_t positionNumber);
  // Face 0 keeps the face worn.
  static void ChangeFace(engine::SkeletonGraphic& character, int32_t faceId);
  static engine::TweenPtr LeaveCharacter(engine::SkeletonGraphic& character);
  static engine::TweenPtr EnterCharacter(engine::SkeletonGraphic& character);

  // Why the stage cannot play the row; empty when it can.
  std::string CheckRowFitsStage(const ScenarioMessageSettingData& row) const;
  const std::vector<ScenarioCharacterData>& CharacterList() const { return _characterList; }
  bool IsPlayingSequence() const { return _rowSequence && _rowSequence->IsActive(); }
  // A row is on stage and waits for taps (its sequence may still run).
  bool IsShowingRow() const { return _isShowingRow; }

 private:
  const ScenarioCharacterData* FindCharacter(int32_t spineId) const;

  std::vector<ScenarioCharacterData> _characterList;
  engine::TweenPtr _rowSequence;
  bool _isShowingRow = false;
};

class ScenarioPresenter : public Presenter<ScenarioModel, ScenarioView> {
 public:
  void SubscribeModel() override;
  void SubscribeView() override;
  void Init() override;
};

}  // namespace Vantor
