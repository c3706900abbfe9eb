#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "records/AdditionalTutorial.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;

// A one-time feature explanation: its pictures one after the other, then it closes.
class AdditionalTutorialPopup : public engine::Component {
 public:
  static constexpr const char* ImageFolder = "Scenes/AdditionalTutorial/";

  // Set by its template.
  engine::Ref<engine::Image> _image;
  engine::Ref<BlockMultiTouchButton> _nextButton;
  engine::Ref<engine::Label> _nextButtonText;

  void Show(AdditionalTutorial::Type type);
  void ShowNext();
  // The built-in picture; in English its "_en" version when there is one.
  engine::SpritePtr GetSprite(int index) const;
  bool IsLast() const;
  const std::vector<std::string>& ImageNameList() const;
  int DisplayedIndex() const { return _displayedIndex; }

 private:
  void OnClickNext();

  int _displayedIndex = -1;
  AdditionalTutorial::Type _type = AdditionalTutorial::Type::Bastion;
};

// The explanation popup's template (an engine::Prefab), which the overlay holds.
engine::GameObject& BuildAdditionalTutorialPopup(engine::GameObject& parent);

}  // namespace Vantor
