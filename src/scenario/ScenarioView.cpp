/*
 * Plays message rows on the stage and passes taps back. The presenter connects the callbacks and
 * then starts the scenario: the model raises a row, the view builds one tween sequence for it, and
 * the sequence's last step hands the text to the message controller. A tap on a finished text
 * raises OnFinishMessage, which makes the model send the next row. _characterList holds the cast
 * and is brought up to date while the sequence is being built, so it can be ahead of what the
 * screen shows. _isShowingRow and the state of the sequence decide whether a tap counts.
 */
#include "scenario/ScenarioView.h"

#include <algorithm>
#include <utility>

#include "assets/AssetBundleSpineLoader.h"
#include "data/LocalizeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/BlockMultiTouchButton.h"
#include "util/SpineExtension.h"
#include "util/ZQLog.h"

namespace Vantor {
namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void ScenarioView::Init() {
  if (engine::SkeletonGraphic* chara = _charaTemplate.Get()) chara->gameObject().SetActive(false);
  engine::Ref<ScenarioView> self(this);
  if (BlockMultiTouchButton* proceed = _proceedButton.Get())
    proceed->OnPointerClickCallback = [self](engine::PointerEventData&) {
      if (self) self->OnClickProceedButton();
    };
}

std::string ScenarioView::CheckRowFitsStage(const ScenarioMessageSettingData& row) const {
  const size_t count = row.chara_spine_id_list.size();
  // The later steps index the face and position lists with the character index and dereference the
  // anchors without checks of their own, so they rely on this test. Lists longer than the
  // character list are accepted.
  if (row.chara_face_id_list.size() < count || row.chara_position_list.size() < count)
    return "its face or position list is shorter than its character list";
  for (size_t i = 0; i < count; ++i) {
    const int32_t position = row.chara_position_list[i];
    // With five anchors, position 5 maps to index 4, while 0 and 6 are refused. The lower bound is
    // tested first because 0 - 1 would wrap around in size_t.
    if (position < 1 || static_cast<size_t>(position) > _positionAnchors.size() ||
        !_positionAnchors[static_cast<size_t>(position) - 1])
      return "stage position " + std::to_string(position) + " has no anchor";
  }
  return {};
}

void ScenarioView::OnChangeMessage(const ScenarioMessageData& message) {
  const ScenarioMessageSettingData& row = message.Setting;
  if (const std::string problem = CheckRowFitsStage(row); !problem.empty()) {
    ZQLOG_ERROR("scenario message " + std::to_string(row.id) + " is not played: " + problem);
    // Taps are ignored from here on, so a refused row does not lead on to the next one.
    _isShowingRow = false;
    return;
  }
  // The effects are created now, before the cast changes, so a jump looks for its target among the
  // characters of the row before. The three character steps must keep their order: leaving
  // shortens the list, modifying handles those that remain, and entering adds the rest. Were
  // entering to come earlier, newcomers would be taken for characters that stay.
  engine::SequencePtr sequence = engine::Tweens::NewSequence();
  for (const ScenarioCommandPtr& command : message.PreCommandList)
    if (engine::TweenPtr effect = CreateEffect(*command)) sequence->Append(effect);
  sequence->Append(LeaveCharacters(row));
  sequence->Append(ModifyExistingCharacters(row));
  sequence->Append(EnterCharacters(row));
  engine::Ref<ScenarioView> self(this);
  // The row is captured by copy: the reference points into the model's current message, which is
  // replaced when another row is played.
  sequence->AppendCallback([self, row] {
    if (self) self->BeginMessage(row);
  });
  sequence->SetId(gameObject());
  sequence->SetLink(gameObject());
  _rowSequence = sequence;
  _isShowingRow = true;
}

// The casts are unchecked and depend on Type() matching the concrete class. The caller leaves a
// null result out of the sequence.
engine::TweenPtr ScenarioView::CreateEffect(const ScenarioCommandBase& command) {
  switch (command.Type()) {
    case ScenarioCommandType::Wait:
      return static_cast<const ScenarioCommandWait&>(command).CreateWaitEffect();
    case ScenarioCommandType::ChangeBackground:
      return _backgroundImage ? static_cast<const ScenarioCommandChangeBackground&>(command).CreateEffect(*_backgroundImage)
                              : nullptr;
    case ScenarioCommandType::ChangeColor:
      return _coverImage ? static_cast<const ScenarioCommandChangeColor&>(command).CreateEffect(*_coverImage) : nullptr;
    case ScenarioCommandType::ShakeBackground:
      return _backgroundImage ? static_cast<const ScenarioCommandBgShake&>(command).CreateEffect(
                                    _backgroundImage->transform())
                              : nullptr;
    case ScenarioCommandType::PlaySe:
      return static_cast<const ScenarioCommandPlaySe&>(command).CreateEffect();
    case ScenarioCommandType::PlayVoice:
      return static_cast<const ScenarioCommandPlayVoice&>(command).CreateEffect();
    case ScenarioCommandType::ChangeBgm:
      return static_cast<const ScenarioCommandChangeBgm&>(command).CreateEffect();
    case ScenarioCommandType::HideMessageWindow:
      return _messageWindow
                 ? static_cast<const ScenarioCommandHideMesssageWindow&>(command).CreateEffect(*_messageWindow)
                 : nullptr;
    case ScenarioCommandType::JumpChara: {
      const auto& jump = static_cast<const ScenarioCommandJumpCharacter&>(command);
      for (const ScenarioCharacterData& character : _characterList)
        if (character.PositionNumber == jump.PositionNumber && character.Character)
          return jump.CreateEffect(character.Character->transform());
      return nullptr;
    }
  }
  return nullptr;
}

engine::SequencePtr ScenarioView::LeaveCharacters(const ScenarioMessageSettingData& row) {
  engine::SequencePtr leave = engine::Tweens::NewSequence();
  std::vector<engine::Ref<engine::GameObject>> leaving;
  // Walks backwards because erase shifts the later entries down: with three characters, removing
  // index 2 and then index 0 leaves the indexes still to be visited valid.
  for (size_t i = _characterList.size(); i-- > 0;) {
    if (Contains(row.chara_spine_id_list, _characterList[i].SpineId)) continue;
    if (engine::SkeletonGraphic* character = _characterList[i].Character.Get()) {
      leave->Insert(0, LeaveCharacter(*character));
      leaving.emplace_back(character->gameObject());
    }
    _characterList.erase(_characterList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The objects are destroyed after their fades, not when they leave the list. They are held as
  // references and tested, since they may already be gone by then.
  if (!leaving.empty())
    leave->OnComplete([leaving = std::move(leaving)] {
      for (const auto& object : leaving)
        if (object) engine::Destroy(*object);
    });
  return leave;
}

engine::SequencePtr ScenarioView::ModifyExistingCharacters(const ScenarioMessageSettingData& row) {
  engine::SequencePtr modify = engine::Tweens::NewSequence();
  for (size_t i = 0; i < row.chara_spine_id_list.size(); ++i) {
    auto staying = std::find_if(_characterList.begin(), _characterList.end(), [&](const ScenarioCharacterData& c) {
      return c.SpineId == row.chara_spine_id_list[i];
    });
    if (staying == _characterList.end()) continue;
    staying->PositionNumber = row.chara_position_list[i];
    engine::SkeletonGraphic* character = staying->Character.Get();
    if (!character) continue;
    // The face changes at once, while the sequence is being built; the move waits for its turn.
    // The moves are all inserted at time 0 and so run side by side.
    ChangeFace(*character, row.chara_face_id_list[i]);
    modify->Insert(0, engine::Tweens::LocalMove(character->transform(), GetCharacterLocalPosition(staying->PositionNumber),
                                                CharaMoveDuration));
  }
  return modify;
}

engine::SequencePtr ScenarioView::EnterCharacters(const ScenarioMessageSettingData& row) {
  engine::SequencePtr enter = engine::Tweens::NewSequence();
  for (size_t i = 0; i < row.chara_spine_id_list.size(); ++i) {
    const int32_t spineId = row.chara_spine_id_list[i];
    if (FindCharacter(spineId)) continue;
    engine::SkeletonGraphic& character =
        CreateCharaSpine(spineId, row.chara_face_id_list[i], row.chara_position_list[i]);
    enter->Insert(0, EnterCharacter(character));
    // Adding the newcomer inside the loop means that an id listed twice in the row is found on its
    // second turn and enters once.
    _characterList.push_back({spineId, engine::Ref<engine::SkeletonGraphic>(&character), row.chara_position_list[i]});
  }
  return enter;
}

const ScenarioCharacterData* ScenarioView::FindCharacter(int32_t spineId) const {
  for (const ScenarioCharacterData& character : _characterList)
    if (character.SpineId == spineId) return &character;
  return nullptr;
}

engine::Vector3 ScenarioView::GetCharacterLocalPosition(int32_t positionNumber) const {
  // Anchors and characters have different parents, so the anchor's world position is converted
  // into the local space of the characters' parent.
  const engine::RectTransform& anchor = *_positionAnchors.at(static_cast<size_t>(positionNumber) - 1);
  return _charaParent->transform().InverseTransformPoint(anchor.position());
}

engine::SkeletonGraphic& ScenarioView::CreateCharaSpine(int32_t spineId, int32_t faceId, int32_t positionNumber) {
  engine::SkeletonGraphic& character = engine::InstantiateTemplate(*_charaTemplate, *_charaParent);
  character.gameObject().SetName("Chara_" + std::to_string(spineId));
  character.gameObject().SetActive(true);
  // Shaded and with alpha 0: the character exists from the building of the sequence but stays
  // invisible until its fade, and it keeps the shade until BeginMessage sets the highlights.
  character.color = {ShadedColor.r, ShadedColor.g, ShadedColor.b, 0};
  character.transform().SetLocalPosition(GetCharacterLocalPosition(positionNumber));
  // The skeleton is loaded before ChangeFace below, because the face is a skin and needs the
  // character's own data in place.
  AssetBundleSpineLoader::LoadScenarioCharacterFromAssetBundle(character, spineId);
  character.gameObject().SetAsFirstSibling();
  ChangeFace(character, faceId);
  return character;
}

// Face 3 selects the skin "face_3".
void ScenarioView::ChangeFace(engine::SkeletonGraphic& character, int32_t faceId) {
  if (faceId != 0) SpineExtension::ChangeSkin(character, "face_" + std::to_string(faceId));
}

engine::TweenPtr ScenarioView::LeaveCharacter(engine::SkeletonGraphic& character) {
  engine::TweenPtr fade = engine::Tweens::Fade(character, 0, CharaFadeDuration);
  fade->SetEase(engine::Ease::InOutSine);
  return fade;
}

engine::TweenPtr ScenarioView::EnterCharacter(engine::SkeletonGraphic& character) {
  engine::TweenPtr fade = engine::Tweens::Fade(character, 1, CharaFadeDuration);
  fade->SetEase(engine::Ease::InOutSine);
  return fade;
}

void ScenarioView::BeginMessage(const ScenarioMessageSettingData& row) {
  for (const ScenarioCharacterData& entry : _characterList) {
    engine::SkeletonGraphic* character = entry.Character.Get();
    if (!character) continue;
    // The list names stage positions, not character ids. Highlighted characters also move in front
    // of the others; among several, the one latest in _characterList ends up foremost.
    const bool highlighted = Contains(row.highlight_position_list, entry.PositionNumber);
    character->color = highlighted ? engine::Color::White() : ShadedColor;
    if (highlighted) character->gameObject().SetAsLastSibling();
  }
  ScenarioMessageController* controller = _messageController.Get();
  if (!controller) return;
  controller->SetSpeakerText(LocalizeUtil::GetScenarioSpeakerName(row.speaker_name_id));
  std::string message = LocalizeUtil::GetScenarioMessage(row.id);
  // A window hidden by a command comes back only when there is text. An empty message is still
  // handed to the controller, which finishes it without a wait, so a tap can go on to the next
  // row.
  if (!message.empty())
    if (engine::CanvasGroup* window = _messageWindow.Get()) window->alpha = 1;
  controller->BeginDisplayMessage(std::move(message));
}

void ScenarioView::OnClickProceedButton() {
  ScenarioMessageController* controller = _messageController.Get();
  // While the sequence runs, the controller still holds the previous row's state, so a tap then
  // must not reach it.
  if (!_isShowingRow || IsPlayingSequence() || !controller) return;
  if (!controller->HasFinished()) {
    controller->FinishDisplayingMessage();
    return;
  }
  controller->SetMessageEndImageVisibility(false);
  // Cleared before the callback, because the next row may arrive within that call and set the flag
  // to true again; clearing it afterwards would block the new row's taps.
  _isShowingRow = false;
  if (OnFinishMessage) OnFinishMessage();
}

// The callbacks hold checked references, so one that outlives its view or model does nothing.
void ScenarioPresenter::SubscribeModel() {
  engine::Ref<ScenarioView> view = View_;
  GetModel()->OnChangeMessage = [view](const ScenarioMessageData& message) {
    if (view) view->OnChangeMessage(message);
  };
}

void ScenarioPresenter::SubscribeView() {
  engine::Ref<ScenarioModel> model = Model_;
  GetView()->OnFinishMessage = [model] {
    if (model) model->ProceedMessage();
  };
  if (BlockMultiTouchButton* skip = GetView()->SkipButton.Get())
    skip->OnPointerClickCallback = [model](engine::PointerEventData&) {
      if (model) model->OnClickSkipButton();
    };
}

// Both subscriptions must be in place by now: StartScenario raises the first row within the call,
// and without a listener it would go unseen.
void ScenarioPresenter::Init() { GetModel()->StartScenario(); }

}  // namespace Vantor
