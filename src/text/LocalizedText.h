#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Vantor {

// Shows the text of a key on the label of its object.
class LocalizedText : public engine::Component {
 public:
  // Set by the scene's builder.
  std::string _textKey;

  void Awake() override;
};

}  // namespace Vantor
