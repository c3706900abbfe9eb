/*
 * Reveals a message by setting the label again and again to the whole text with its tail hidden;
 * _nextIndex, the number of visible characters, is the state this turns on. Starting a message
 * resets the counters and launches a coroutine that paces the reveal. Its natural end and a
 * request to finish early meet in one closing step, which acts once per message and turns on the
 * end mark. The labels and the mark may be absent; the counting goes on without them.
 */
#include "scenario/ScenarioMessageController.h"

#include <algorithm>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "scenario/TypewriterText.h"

namespace Vantor {
namespace {
// Sums of frame deltas meet a multiple of the interval only up to rounding.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void ScenarioMessageController::Start() {
  if (engine::Label* speaker = _speakerText.Get()) speaker->SetText("");
  if (engine::Label* message = _messageText.Get()) message->SetText("");
  SetMessageEndImageVisibility(false);
}

void ScenarioMessageController::BeginDisplayMessage(std::string text) {
  // The old reveal is dropped before the message and counters change, since it works on those same
  // members.
  _routine = {};
  _message = std::move(text);
  const bool richText = !_messageText || _messageText->richText;
  _characterCount = TypewriterText::CountCharacters(_message, richText);
  _nextIndex = 0;
  _hasFinished = false;
  SetMessageEndImageVisibility(false);
  ShowCharacters(0);
  _routine = Reveal();
}

engine::Task<> ScenarioMessageController::Reveal() {
  const double began = engine::Time::ScaledTime();
  const engine::Ref<ScenarioMessageController> self(this);
  while (_nextIndex < _characterCount) {
    ShowCharacters(_nextIndex + 1);
    if (_currentInterval > 0 && !_hasFinished && _nextIndex < _characterCount) {
      // Due times count from the start, not from the previous character, so a late frame does not
      // push back the rest. With three characters shown, the fourth is due at began + 3 x 0.03 =
      // began + 0.09 s, less the tolerance.
      const double due = began + static_cast<double>(_nextIndex) * _currentInterval - kTimeTolerance;
      // Named: g++ 12 destroys a lambda made inside a co_await expression twice.
      auto reached = [due] { return engine::Time::ScaledTime() >= due; };
      co_await engine::WaitUntil(reached, self);
    }
  }
  // An empty message has a count of 0, skips the loop and comes straight here, so it too ends with
  // the mark shown.
  Finish(true);
}

void ScenarioMessageController::FinishDisplayingMessage() { Finish(false); }

void ScenarioMessageController::Finish(bool fromReveal) {
  if (_hasFinished) return;
  _hasFinished = true;
  // The routine that calls this ends by itself once this returns.
  if (!fromReveal) _routine = {};
  if (_nextIndex < _characterCount) {
    _currentInterval = 0;
    ShowCharacters(_characterCount);
    _currentInterval = IntervalForCharDisplay;
  }
  SetMessageEndImageVisibility(true);
}

void ScenarioMessageController::ShowCharacters(int visible) {
  _nextIndex = std::clamp(visible, 0, _characterCount);
  engine::Label* label = _messageText.Get();
  if (!label) return;
  label->SetText(_nextIndex >= _characterCount ? _message
                                               : TypewriterText::WithHiddenTail(_message, label->richText, _nextIndex));
}

void ScenarioMessageController::SetMessageEndImageVisibility(bool visible) {
  if (engine::GameObject* mark = _messageEndImage.Get()) mark->SetActive(visible);
}

bool ScenarioMessageController::IsMessageEndImageVisible() const {
  const engine::GameObject* mark = _messageEndImage.Get();
  return mark && mark->activeSelf();
}

std::string ScenarioMessageController::SpeakerText() const {
  const engine::Label* speaker = _speakerText.Get();
  return speaker ? speaker->text : std::string();
}

void ScenarioMessageController::SetSpeakerText(std::string text) {
  if (engine::Label* speaker = _speakerText.Get()) speaker->SetText(std::move(text));
}

}  // namespace Vantor
