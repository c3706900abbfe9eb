#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/View.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// The guide's screen: the message window over the whole screen (a tap anywhere goes on), a skip
// button, and the skip popup with its touch blocker.
class TutorialGuideView : public View {
 public:
  // Set by the scene's builder.
  engine::Ref<BlockMultiTouchButton> ProceedButton;
  engine::Ref<BlockMultiTouchButton> ShowSkipPopupButton;
  engine::Ref<BlockMultiTouchButton> SkipAllButton;
  engine::Ref<BlockMultiTouchButton> SkipCancelButton;
  engine::Ref<BlockMultiTouchButton> SkipButton;
  engine::Ref<engine::Label> _messageText;
  engine::Ref<engine::Label> _skipMessageText;
  engine::Ref<engine::CanvasGroup> _skipPopupRoot;
  engine::Ref<engine::GameObject> _skipPopupBlocker;

  // Hides the skip popup, binds its opening and its Cancel, and sets the skip text for the part
  // of the tutorial the player is in.
  void Init() override;
  void ShowMessage(const std::string& message);
  void ShowSkipPopup();
  void HideSkipPopup();
};

}  // namespace Vantor
