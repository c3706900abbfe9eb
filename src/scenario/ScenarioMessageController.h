#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

namespace Vantor {

// The typewriter of the message window: a message shows one character every 0.03 s of the
// engine's (scaled) clock, character k at k x 0.03 s after it began, laid out in full from the
// start so that no word jumps to another line; then the end-of-message mark.
class ScenarioMessageController : public engine::Component {
 public:
  static constexpr float IntervalForCharDisplay = 0.03f;

  // Set by the scene's builder.
  engine::Ref<engine::Label> _speakerText;
  engine::Ref<engine::Label> _messageText;
  engine::Ref<engine::GameObject> _messageEndImage;

  // Empties both labels and hides the end mark.
  void Start() override;

  void BeginDisplayMessage(std::string text);
  // Shows every character at once and the end mark; nothing when already finished.
  void FinishDisplayingMessage();
  void ShowMessageAtOnce() { FinishDisplayingMessage(); }
  void SetMessageEndImageVisibility(bool visible);
  bool HasFinished() const { return _hasFinished; }
  std::string SpeakerText() const;
  void SetSpeakerText(std::string text);

  // The message and how many of its characters show.
  const std::string& Message() const { return _message; }
  int CharacterCount() const { return _characterCount; }
  int VisibleCharacterCount() const { return _nextIndex; }
  bool IsMessageEndImageVisible() const;

 private:
  engine::Task<> Reveal();
  void Finish(bool fromReveal);
  void ShowCharacters(int visible);

  float _currentInterval = IntervalForCharDisplay;
  engine::Task<> _routine;
  std::string _message;
  int _characterCount = 0;
  int _nextIndex = 0;
  bool _hasFinished = false;
};

}  // namespace Vantor
