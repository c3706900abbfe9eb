#pragma once

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "records/TutorialProgress.h"

namespace Vantor {

// The tutorial's guide, a child scene over the screen of a checkpoint: the checkpoint's texts
// one after the other, then it closes; or a skip to a later part of the tutorial, or past it.
class TutorialGuideModel : public Model {
 public:
  // Raised with each text to show.
  std::function<void(const std::string&)> OnProceedMessage;

  void Init() override {}
  // The checkpoint's next text, "tg_message_{checkpoint}_{number}" from 1; the guide closes at
  // the first number the text table lacks.
  void ProceedMessage();
  // Below the first skip point to it, below the second to that one, each time to the home
  // screen loaded alone; from the second on, to the end of the tutorial.
  void Skip();
  int MessageNumber() const { return _messageNumber; }

  static std::string MessageKey(TutorialProgress checkpoint, int number);
  // The part of the tutorial the skip leaves: 1 before the first skip point, 2 before the
  // second, 3 from it on.
  static int SkipPart(TutorialProgress checkpoint);

 private:
  int _messageNumber = 0;
};

void BuildTutorialGuideScene(engine::Scene& scene);

}  // namespace Vantor
